/*
 * Hides each bullet offer's button once that offer is running or owned, looking again on every
 * update. The tap handler leaves a flag that the fight shop reads and clears when it starts, which
 * is how the choice of tab passes between the two screens.
 */
#include "game/shop/fightshop/FightSystemLeftButtonPanel.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/ui/bars/BottomNavbarController.h"

namespace game {

ENGINE_COMPONENT(FightSystemLeftButtonPanel);

void FightSystemLeftButtonPanel::describe(engine::Binding<FightSystemLeftButtonPanel>& bind) {
    ENGINE_BIND(buttonPanel, dailyDeliveryButton, bigBulletsPackButton, smallBulletsPackButton, openShopWithOffer);
}

void FightSystemLeftButtonPanel::openShopWithOffer() {
    BottomNavbarController::openShopOffersPanel(false);
    offer = true;
}

void FightSystemLeftButtonPanel::update() {
    const bool deliveryRuns = ShopItemsManager::GetDailyDelivery().lastDate != 0;
    dailyDeliveryButton->setActive(!deliveryRuns);
    bigBulletsPackButton->setActive(!ShopItemsManager::doubleBullets);
    smallBulletsPackButton->setActive(!ShopItemsManager::doubleOfflineBullets);
    // The frame goes only when all three buttons have gone.
    if (deliveryRuns && ShopItemsManager::doubleBullets && ShopItemsManager::doubleOfflineBullets)
        buttonPanel->setActive(false);
}

} // namespace game
