/*
 * Awards clan coins to a clan member: the amount is doubled where the club bonus applies, shown as
 * a notification and sent to the server. A notification that is destroyed before its animation has
 * finished puts a new one with the same text on a canvas of another scene.
 */
#include "game/clans/coins/ClanCoins.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Text.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

namespace {

constexpr std::string_view notificationAddress = "clans/ClanCoinNotification";

/// The outermost canvas of the last scene but the given one that has a canvas.
engine::Ref<engine::Object> lastRootCanvasBesides(const engine::Scene& leaving) {
    engine::Ref<engine::Object> found;
    for (engine::Scene* scene : engine::scenes().allWithKept()) {
        if (scene == &leaving) continue;
        const engine::Ref<engine::Canvas> canvas = scene->holder().findInChildren<engine::Canvas>();
        if (!canvas) continue;
        engine::Ref<engine::Object> root = canvas->object();
        // Climbs only while the direct parent has a canvas too, so a parent without one ends the
        // search.
        while (root->parent() && root->parent()->find<engine::Canvas>())
            root = root->parent();
        // Later scenes overwrite earlier ones, so the last scene with a canvas wins.
        found = root;
    }
    return found;
}

} // namespace

ENGINE_COMPONENT(ClanCoinNotification);

void ClanCoinNotification::describe(engine::Binding<ClanCoinNotification>& bind) {
    ENGINE_BIND(_textObject, AnimationFinished, SelfDestruct);
}

ClanCoinNotification& ClanCoinNotification::NewClanCoinNotification(const std::string& content,
                                                                    engine::Ref<engine::Object> parentToInstantiateIn) {
    auto& notification = engine::instantiate(notificationAddress, parentToInstantiateIn).get<ClanCoinNotification>();
    notification.SetText(content);
    return notification;
}

void ClanCoinNotification::SetText(const std::string& content) {
    _textObject->setText(content);
}

void ClanCoinNotification::SelfDestruct() {
    object().destroy();
}

void ClanCoinNotification::onDestroy() {
    // AnimationFinished has to be called before SelfDestruct, or the destruction here counts as an
    // interruption and starts the text again. Nothing is respawned during a scene switch or on
    // quitting.
    if (_hasFinished || SceneChangeManager::isSwitching() || engine::world().isQuitRequested()) return;
    const engine::Ref<engine::Object> canvas = lastRootCanvasBesides(object().scene());
    // The new notification starts unfinished, so it can move on again if its own canvas goes away.
    if (canvas) NewClanCoinNotification(_textObject->text(), canvas);
}

int withClubBonus(int baseAmount) {
    return ShopItemsManager::vezazClubIndex == 1 ? 2 * baseAmount : baseAmount;
}

void awardClanCoins(int baseAmount, engine::Ref<engine::Object> parent) {
    if (!VezazController::isPlayerVezazMember()) return;
    const int coins = withClubBonus(baseAmount);
    ClanCoinNotification::NewClanCoinNotification("+" + std::to_string(coins), parent);
    // Sends the same amount that was shown: a base of 10 with the bonus shows "+20" and sends 20.
    AddVezazPointsRequest::GetInstance().addVezazPointsRequest(coins);
}

} // namespace game
