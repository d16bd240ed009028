/*
 * Opens the offer's popup from either of two buttons and checks after each purchase whether the
 * product is gone.
 */
#include "game/gear/cards/OneTimeOfferTile.h"

#include "engine/graphics/Canvas.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/Products.h"

namespace game {

ENGINE_COMPONENT(OneTimeOfferTile);

void OneTimeOfferTile::describe(engine::Binding<OneTimeOfferTile>& bind) {
    ENGINE_BIND(product, popup);
}

void OneTimeOfferTile::onCreate() {
    onTap(this, "", &OneTimeOfferTile::openPopup);
    onTap(this, "PurchaseButton", &OneTimeOfferTile::openPopup);
    // The id of the bought product is ignored, as `isSoldOut` decides. The call after this covers
    // a product sold out before the tile was made.
    ShopManager::purchaseCompleted.add(this, [this](const std::string&) { hideIfSoldOut(); });
    hideIfSoldOut();
}

void OneTimeOfferTile::openPopup() {
    // The popup hangs below the canvas, not the tile, so hiding the tile would leave it open;
    // `hideIfSoldOut` destroys it first.
    openedPopup = engine::instantiate(popup, object().findInParents<engine::Canvas>()->object());
}

void OneTimeOfferTile::hideIfSoldOut() {
    if (!productWithId(product).isSoldOut()) return;
    if (openedPopup) openedPopup->destroy();
    object().setActive(false);
}

} // namespace game
