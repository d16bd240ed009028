/*
 * Sells city packages through one shared panel class, with a small component per city that
 * supplies the location and two product ids. Opening sets the city's end time if none is stored,
 * then fills the title and ties the countdown to it. The base class runs the purchase, and on
 * success the panel stays up with a congratulation in front.
 */
#include "game/foundation/Foundation.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/shop/offers/panels/OfferPurchasePanel.h"
#include "game/shop/offers/panels/OfferView.h"

namespace game {

/// A city's package at a discount. Its day begins when it is first shown, and it still sells when that is over.
class CityPackagePanel : public OfferPurchasePanel {
protected:
    // The first id is what is bought; the second only supplies the struck-out price.
    CityPackagePanel(Location city, std::string_view offerProduct, std::string_view regularProduct)
        : OfferPurchasePanel({.product = offerProduct, .reference = regularProduct}), city(city) {}

private:
    void onOpened() override {
        // A default DateTime means that this city's day has not begun. Without the check, each
        // opening would push the end another day ahead.
        if (ShopItemsManager::getCityTimeStamp(city) == engine::DateTime()) {
            ShopItemsManager::setCityTimeStamp(GameClock::utcNow().addDays(1), city);
            // Saved at once, so that a restart does not begin the day again.
            ShopItemsManager::SaveShopItemsToJSON();
        }
        view().title->setText(localize("1793", cityName(city)));
        view().countdown->follow([this] { return ShopItemsManager::getRemainingCityPackageTime(city); });
    }

    void onPurchased() override {
        // This override does not call end(), so the window stays and its buy button must be
        // switched off.
        view().buyButton->setInteractable(false);
        showInFront(child("ShopCongratulationPanel"));
    }

    Location city;
};

struct ChicagoOfferPanelController : CityPackagePanel {
    ChicagoOfferPanelController() : CityPackagePanel(Location::Location2, "chicagoofferpackage", "chicagopack") {}
};
ENGINE_COMPONENT(ChicagoOfferPanelController);

struct HollywoodPackageController : CityPackagePanel {
    HollywoodPackageController() : CityPackagePanel(Location::Location3, "hollywoodofferpackage", "hollywoodpack") {}
};
ENGINE_COMPONENT(HollywoodPackageController);

struct LasVegasPackageController : CityPackagePanel {
    LasVegasPackageController() : CityPackagePanel(Location::Location4, "lasvegasofferpackage", "lasvegaspack") {}
};
ENGINE_COMPONENT(LasVegasPackageController);

// Here the discounted id is "miamipackoffer", not built like the "...offerpackage" ids of the
// other cities.
struct MiamiPackageController : CityPackagePanel {
    MiamiPackageController() : CityPackagePanel(Location::Location5, "miamipackoffer", "miamipack") {}
};
ENGINE_COMPONENT(MiamiPackageController);

} // namespace game
