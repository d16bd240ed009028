/*
 * Sells the bullet offers from one table. start() only wires the buy buttons, buy() runs a
 * purchase as a coroutine, and showEntries() hides what is owned. Ownership is asked of the game's
 * state each time, so the list is right after a purchase without any bookkeeping here.
 */
#include "game/shop/fightshop/BulletOfferPanelController.h"

#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/fightshop/FightSystemShopPanelController.h"

namespace game {
namespace {

constexpr std::string_view contentPath = "OfferScrollView/Viewport/Content";

struct Offer {
    const char* entry;
    const char* productId;
    const char* packageName;
    bool (*isOwned)();
};

// The delivery counts as owned while its endDate is not zero, even past its end; it has to be
// emptied before it can be sold again.
constexpr std::array offers{
    Offer{"DailyDelivery", "bulletdelivery", "DailyDelivery",
          [] { return ShopItemsManager::GetDailyDelivery().endDate != 0; }},
    Offer{"BigBulletPackage", "doublebullets", "DoubleBullets", [] { return ShopItemsManager::doubleBullets; }},
    Offer{"SmallBulletPackage", "doubleofflinebullets", "DoubleOfflineBullets",
          [] { return ShopItemsManager::doubleOfflineBullets; }},
};

void showDeliveryInFightMenu() {
    const auto menu = engine::findObject("FightMenuPanel(Clone)");
    if (menu) menu->child("SafeAreaPanel/Scroll View/Viewport/Content/DailyDeliveryOffer").setActive(true);
}

void refreshProduction() {
    BulletManager::setBulletProduction();
    if (const auto hub = FightMenuPanelController::inScene()) hub->fillInformation();
}

} // namespace

ENGINE_COMPONENT(BulletOfferPanelController);

void BulletOfferPanelController::start() {
    for (const Offer& offer : offers) {
        const engine::Object& entry = child(contentPath).child(offer.entry);
        onTap(this, entry.get<engine::Button>("BigFrameOfferPanel/Offer01/BuyButton"),
              [this, offer] { runUntilDestroyed(buy(offer.productId, offer.packageName)); });
    }
}

void BulletOfferPanelController::showEntries() const {
    for (const Offer& offer : offers)
        child(contentPath).child(offer.entry).setActive(!offer.isOwned());
    // Shown only when every offer in the table is owned.
    child(contentPath).child("AllBought").setActive(std::ranges::all_of(offers, [](const Offer& offer) {
        return offer.isOwned();
    }));
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references could dangle.
engine::Routine BulletOfferPanelController::buy(std::string productId, std::string packageName) {
    // A delivery leaves the production rate alone and only needs its entry in the fight menu; the
    // other offers need the rate worked out anew.
    const auto takeEffect = packageName == "DailyDelivery" ? &showDeliveryInFightMenu : &refreshProduction;
    if (!co_await ShopManager::BuyPackage(productId, takeEffect)) co_return;

    showEntries();
    object().findInParents<FightSystemShopPanelController>()->setCongratulationPanel(packageName);
}

} // namespace game
