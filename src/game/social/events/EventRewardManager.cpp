/*
 * Runs the event's entry panel: which rewards, buttons and panels show is settled once in start
 * from membership, stored preferences and the time left. After that only the package's price is
 * refreshed, and a purchase hides the offer.
 */
#include "game/social/events/EventRewardManager.h"

#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/social/league/EventInfoController.h"

namespace game {

namespace {

constexpr std::string_view productId = "eventpackage";

bool isMember() {
    return ShopItemsManager::vezazClubIndex == 1;
}

} // namespace

ENGINE_COMPONENT(EventRewardManager);

void EventRewardManager::describe(engine::Binding<EventRewardManager>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(EventPackage, EventPackagePriceText, EventPackageButton, EventEndedPanel, EventWelcomePanel,
                EnterButton, vezazMembership, openShopScene, CloseScene, openEventPackage, buyEventPackage);
}

void EventRewardManager::start() {
    if (isMember()) {
        // Members see just the children with "Premium" in their name; for others the layout stays
        // as it was built.
        for (const engine::Ref<engine::Object>& reward : child("Content").children())
            reward->setActive(reward->name().find("Premium") != std::string::npos);
    }
    if (!ShopManager::IsInitialized()) ShopManager::InitializePurchasing();
    if (platform::preferences().hasKey("EventPackage")) EventPackageButton->setActive(false);
    EnterButton->setInteractable(EventInfoController::calculateLeftTime() > 0);
    // Only the presence of the key counts, not its value; it swaps the welcome for the closing
    // panel.
    if (platform::preferences().hasKey("RewardCollectedTobaco")) {
        EventWelcomePanel->setActive(false);
        EventEndedPanel->setActive(true);
    }
    vezazMembership->setActive(!isMember());
}

void EventRewardManager::update() {
    // Asked in each update because the shop may finish initializing well after start.
    if (ShopManager::IsInitialized()) EventPackagePriceText->setText(ShopManager::getLocalizedText(productId));
}

void EventRewardManager::openShopScene() {
    if (baseSceneName() == "MapScene") return;
    SceneChangeManager::LoadSceneAdditive("ShopScene");
}

void EventRewardManager::CloseScene() {
    SceneChangeManager::UnloadScene(object().scene());
}

void EventRewardManager::openEventPackage() {
    EventPackage->setActive(true);
}

void EventRewardManager::buyEventPackage() {
    runUntilDestroyed(awaitPurchase());
}

engine::Routine EventRewardManager::awaitPurchase() {
    // A purchase that fails leaves the panel and its button in place, so the player can try again.
    if (!co_await ShopManager::BuyPackage(productId)) co_return;
    EventPackageButton->setActive(false);
    EventPackage->setActive(false);
}

} // namespace game
