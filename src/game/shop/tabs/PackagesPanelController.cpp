/*
 * Decides on start which package tiles show, from the purchase count, shared flags, the weekly
 * offer's remaining time and the current city. The placeholder for an empty tab is settled after
 * the tiles.
 */
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/catalogue/Products.h"
#include "game/shop/tabs/ShopTab.h"

namespace game {

/// The tab of the packages. The boss pack follows the welcome pack, and a city's pack is sold only in that city.
class PackagesPanelController : public ShopTab {
    void start() override {
        // The count picks at most one of the next two tiles: 0 shows Welcome Offer, 1 shows
        // BossPack, and from 2 on both are hidden.
        const int packagesBought = TutorialSettings::GetInt("NumberOfBoughtPackages");
        show("Welcome Offer", packagesBought == 0);
        show("BossPack", packagesBought == 1);
        show("OneTimeOffer", ShopItemsManager::oneTimeOfferAvailable());
        // The tile returns only when the remaining time has dropped below zero; at exactly 0 it is
        // still hidden.
        show("WeeklyOffer", ShopItemsManager::getRemainingPackageTime(IAPOffers::WeeklyOffer) < 0);
        show("CapoDeiCapi", !ShopItemsManager::capopack);

        // The player is in one city at a time, so at most one of these four tiles shows.
        showCityPack("chicagopack", Location::Location2);
        showCityPack("hollywoodpack", Location::Location3);
        showCityPack("lasvegaspack", Location::Location4);
        showCityPack("miamipack", Location::Location5);

        showPurchaseReward();
        showWhenSoldOut("Packages", "NoPackagesPanel");
    }

    void show(std::string_view tile, bool shown) const { part("Packages").child(tile).setActive(shown); }

    void showCityPack(std::string_view productId, Location city) const {
        const Product& pack = productWithId(productId);
        show(pack.inShop.tile, GameManager::getCurrentLocation() == city && !pack.isSoldOut());
    }
};

ENGINE_COMPONENT(PackagesPanelController);

} // namespace game
