/*
 * Tells from a pack's offer whether it has been sold, by the shop's flags, and how many capos it
 * adds.
 */
#include "game/capos/packs/CapoPack.h"

#include "engine/Engine.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

using enum CapoOffer;

ENGINE_COMPONENT(CapoPack);

void CapoPack::describe(engine::Binding<CapoPack>& bind) {
    ENGINE_BIND(offer, picture, confirmPanel);
}

bool CapoPack::isBought() const {
    if (offer == smallcapooffer) return ShopItemsManager::smallCapoOfferPack;
    if (offer == mediumcapooffer) return ShopItemsManager::mediumCapoOfferPack;
    // The big pack's flag also answers for whatever offer has no test above, so a new offer needs
    // its own.
    return offer == giantcapooffer ? ShopItemsManager::giantCapoOfferPack : ShopItemsManager::bigCapoOfferPack;
}

int CapoPack::capoCount() const {
    if (offer == giantcapooffer) return 2;
    return offer == bigcapooffer ? 1 : 0;
}

} // namespace game
