/*
 * Binds the window's parts by member name, so renaming a member here also changes the name under
 * which it is bound.
 */
#include "game/shop/offers/panels/OfferView.h"

#include "game/foundation/Foundation.h"
#include "game/shop/PriceLabel.h"
#include "game/shop/catalogue/ProductContents.h"
#include "game/shop/offers/OfferCountdown.h"

namespace game {

ENGINE_COMPONENT(OfferView);

void OfferView::describe(engine::Binding<OfferView>& bind) {
    ENGINE_BIND(title, buyButton, exitButton, price, goods, referencePrice, countdown);
}

} // namespace game
