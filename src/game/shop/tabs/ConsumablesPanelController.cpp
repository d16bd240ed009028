/*
 * Offers three groups of items for boss money and, while the tutorial's gift waits, puts a free
 * button in place of the 1h2x item's buy button. The free button's handler congratulates, moves
 * the tutorial on and brings the buy button back.
 */
#include "game/shop/tabs/ConsumablesPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/BossMoneyItems.h"
#include "game/shop/scene/ShopSceneController.h"
#include "game/tutorials/firstcity/Tutorial.h"

namespace game {

ENGINE_COMPONENT(ConsumablesPanelController);

void ConsumablesPanelController::describe(engine::Binding<ConsumablesPanelController>& bind) {
    ENGINE_BIND(OpenCongratulationPanel, OpenRewardPanel);
}

// The gift needs all three conditions: the tutorial at giftStep, freeBoost still false, and
// Tutorial::inScene. If one fails, the ordinary buy button shows.
void ConsumablesPanelController::start() {
    using enum BossMoneyPurchase;
    offerItems("Boosts/Boosts", {PowerUp1h2x, PowerUp12h2x, PowerUp7d5x, PowerUp1h10x, PowerUp12h10x, PowerUp1h50x});
    offerItems("InstantCash/Panel", {InstantCash12h, InstantCash3d, InstantCash7d});
    offerItems("MysteryBoost/Boosts", {MysteryBoost, SuperMysteryBoost});
    // Only the first business's tutorial knows what the gift leads to.
    showGift(TutorialSettings::GetInt(firstSceneId) == ShopSceneController::giftStep && !ShopItemsManager::freeBoost &&
             Tutorial::inScene());
}

// Both buttons belong to the same tile and are switched together, so that exactly one of them is
// active.
void ConsumablesPanelController::showGift(bool shown) const {
    part("Boosts/Boosts/1h2x/FreeButton").setActive(shown);
    part("Boosts/Boosts/1h2x/Button").setActive(!shown);
}

void ConsumablesPanelController::OpenCongratulationPanel() {
    // The stored key makes the tutorial event go out on the first call only; the steps after this
    // block run each time.
    if (!platform::preferences().hasKey("FreeGiftShop")) {
        platform::preferences().setInt("FreeGiftShop", 1);
        EventTrackingBase::startTutorialEventRequest({TutorialStep::FreeGiftShop, "Shop"});
    }
    ShopManager::congratulate(bossMoneyItem(BossMoneyPurchase::PowerUp1h2x).picture());
    Tutorial::progressInScene();
    // Apart from start, this is the one place that switches the buttons, so without it the free
    // button would stay after the tap.
    showGift(false);
}

void ConsumablesPanelController::OpenRewardPanel(bool superMysteryBoost) {
    if (DoubleClickSuppressor::suppress()) return;

    const engine::Object& panel = ShopManager::showInShop("shop/RewardPanel");
    // One template serves both kinds: true turns on Reward01 and Super, false turns on Normal
    // alone.
    panel.child("LevelPopupPanel/RewardsScrollView/Viewport/Content/Reward01").setActive(superMysteryBoost);
    panel.child("LevelPopupPanel/Normal").setActive(!superMysteryBoost);
    panel.child("LevelPopupPanel/Super").setActive(superMysteryBoost);
}

} // namespace game
