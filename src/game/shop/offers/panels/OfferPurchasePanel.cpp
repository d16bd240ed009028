/*
 * Runs the common course of an offer panel: start() fills the window from the terms and calls
 * onOpened(), a tap starts buy(), and success leads to onPurchased(), which by default calls
 * end().
 */
#include "game/shop/offers/panels/OfferPurchasePanel.h"

#include "game/foundation/Foundation.h"
#include "game/shop/PriceLabel.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/ProductContents.h"
#include "game/shop/offers/panels/OfferView.h"

namespace game {

engine::Ref<engine::Button> OfferPurchasePanel::getExitButton() {
    return view().exitButton;
}

OfferView& OfferPurchasePanel::view() const {
    return get<OfferView>();
}

void OfferPurchasePanel::start() {
    const std::string product(terms.product);
    view().title->setText(localize("Product_" + product));
    view().goods->addTilesOf(product);
    view().price->setProduct(product);
    if (!terms.reference.empty()) view().referencePrice->setProduct(std::string(terms.reference));

    // The routine is tied to the panel, so nothing after the purchase touches a destroyed window.
    onTap(this, *view().buyButton, [this] { runUntilDestroyed(buy()); });
    onOpened();
}

engine::Routine OfferPurchasePanel::buy() {
    // extraGrant() is called before the purchase begins; the function it returns goes along with
    // the payment.
    if (!co_await ShopManager::BuyPackage(terms.product, extraGrant())) co_return;

    playSound("reward");
    onPurchased();
}

// Stay matches neither test, so nothing happens.
void OfferPurchasePanel::end() {
    if (terms.ending == Ending::Close) closePanel();
    if (terms.ending == Ending::Remove) object().destroy();
}

void OfferPurchasePanel::showInFront(engine::Object& dialog) {
    dialog.moveToFront();
    dialog.setActive(true);
}

} // namespace game
