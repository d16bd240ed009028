/*
 * Writes a product's localized price into the text beside it, once at once and again when the
 * store is initialized. Setting a product and enabling the component both start the same routine.
 */
#include "game/shop/PriceLabel.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopManager.h"

namespace game {

ENGINE_COMPONENT(PriceLabel);

void PriceLabel::describe(engine::Binding<PriceLabel>& bind) {
    ENGINE_BIND(product);
}

void PriceLabel::setProduct(std::string productId) {
    product = std::move(productId);
    run(showPrice());
}

void PriceLabel::onEnable() {
    run(showPrice());
}

// The routine reads the member `product` again after the wait, so one that began before
// `setProduct` ends up showing the newer product.
engine::Routine PriceLabel::showPrice() {
    if (product.empty()) co_return;

    ShopManager::InitializePurchasing();
    get<engine::Text>().setText(ShopManager::getLocalizedText(product));
    co_await engine::until(&ShopManager::IsInitialized);
    get<engine::Text>().setText(ShopManager::getLocalizedText(product));
}

} // namespace game
