/*
 * Shows what a boss-money delivery pays as the panel opens, and credits the money only when the
 * player collects it. The tickets of a premium delivery are added and saved at opening, so they do
 * not depend on that tap.
 */
#include "game/shop/deliveries/BossMoneyDeliveryPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {
namespace {

constexpr int flyingCoins = 100;
constexpr double closingDelay = 2.5;

} // namespace

ENGINE_COMPONENT(BossMoneyDeliveryPanelController);

void BossMoneyDeliveryPanelController::describe(engine::Binding<BossMoneyDeliveryPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(bossMoneyDeliverySprites, collectBossMoney);
}

void BossMoneyDeliveryPanelController::startDialog(BossMoneyDelivery delivery) {
    // Read from the preference because the delivery is settled right after the panel is requested,
    // and daysDue() could by then be zero.
    const int days = platform::preferences().getInt(deliveryDaysKey);
    // Three days due at 450 a day make 1350.
    bossMoneyToAdd = delivery.bmToAdd * days;

    get<engine::Image>("Content/Picture/Image")
        .setSprite(bossMoneyDeliverySprites.at(delivery.isPremiumDelivery ? 1 : 0));
    get<engine::Text>("Content/Amount").setText(localize("DeliveryBossMoney", bossMoneyToAdd));
    get<engine::Text>("Content/TimeLeft/Text").setText(localize("DeliveryDaysLeft", delivery.daysLeft()));

    if (!delivery.isPremiumDelivery) return;
    ShopItemsManager::addRevolverTickets(days);
    ShopItemsManager::SaveShopItemsToJSON();
}

void BossMoneyDeliveryPanelController::collectBossMoney() {
    // The panel stays open for closingDelay after paying, so further taps must not pay again.
    if (std::exchange(isPaid, true)) return;

    GameManager::addBossMoney(bossMoneyToAdd);
    SaveLoadManager::saveGameAndScene();
    if (const auto counter = engine::findComponent<AnimateRewardsScript>("SUPERCASH BACKGROUND"))
        counter->AnimateReward(flyingCoins, child("Content/Picture"));
    after(closingDelay, [this] { closePanel(); });
}

} // namespace game
