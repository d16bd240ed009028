/*
 * Decides on each enabling whether to show the offer, and hides it once a purchase has succeeded.
 * Only the `Frame` child is switched.
 */
#include "game/fightmodes/BonusOffer.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"

namespace game {

ENGINE_COMPONENT(BonusOffer);

void BonusOffer::describe(engine::Binding<BonusOffer>& bind) {
    ENGINE_BIND(product);
}

void BonusOffer::onEnable() {
    child("Frame").setActive(!isOwned());
}

void BonusOffer::start() {
    onTap(this, "Frame/Button", [this] { run(buy()); });
}

engine::Routine BonusOffer::buy() {
    if (co_await ShopManager::BuyPackage(product)) child("Frame").setActive(false);
}

// `product` has to be one of these three ids. Any other, an empty one included, throws as soon as
// the offer is enabled.
bool BonusOffer::isOwned() const {
    if (product == "doublebullets") return ShopItemsManager::doubleBullets;
    if (product == "doubleofflinebullets") return ShopItemsManager::doubleOfflineBullets;
    if (product == "doubleheistpackage") return ShopItemsManager::doubleHeist;
    throw std::logic_error(product + " is no doubler");
}

} // namespace game
