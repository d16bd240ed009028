/*
 * Turns the goods of a catalogue product into tiles in a layout. A product id set in the
 * component's data is used as the component is created; other code can pass an id to addTilesOf()
 * instead.
 */
#include "game/shop/catalogue/ProductContents.h"

#include "game/foundation/Foundation.h"
#include "game/shop/catalogue/Products.h"

namespace game {

ENGINE_COMPONENT(ProductContents);

void ProductContents::describe(engine::Binding<ProductContents>& bind) {
    ENGINE_BIND(product, tile);
}

void ProductContents::onCreate() {
    // productWithId() throws for an unknown id, so an empty one must not reach it.
    if (!product.empty()) addTilesOf(product);
}

void ProductContents::addTilesOf(std::string_view productId) {
    for (const Goods& goods : productWithId(productId).goods) {
        const engine::Object& added = engine::instantiate(tile, object());
        added.get<engine::Image>("Tile").setSprite("kit/tile" + std::string(goods.rarity()));
        added.get<engine::Image>("Tile/Image").setSprite(goods.picture());
        added.get<engine::Text>("Tile/AmountText").setText(localize("GoodsAmount", goods.amount));
        if (const auto title = added.find<engine::Text>("Title")) title->setText(goods.title());
    }
}

} // namespace game
