/*
 * Switches four offer tiles on start by what the player already owns, using flags shared with the
 * rest of the shop.
 */
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/tabs/ShopTab.h"

namespace game {

/// The tab of the club and of what is bought for good.
class OffersPanelController : public ShopTab {
    void start() override {
        const engine::Object& offers = part("SpecialOffers");
        // Only the index 1 hides this tile; it shows for any other value.
        offers.child("VezazFamilyPackage").setActive(ShopItemsManager::vezazClubIndex != 1);
        offers.child("RemoveAds").setActive(!ShopItemsManager::removeads);
        offers.child("RemoveBlockades").setActive(!ShopItemsManager::blockadeRemover);
        offers.child("DoubleIt").setActive(!GameManager::allTimeCashBoost);

        showPurchaseReward();
        // Comes last, once the tiles above have their final state.
        showWhenSoldOut("SpecialOffers", "SpecialOffers/NoOffersPanel");
    }
};

ENGINE_COMPONENT(OffersPanelController);

} // namespace game
