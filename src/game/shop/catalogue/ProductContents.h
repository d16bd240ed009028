#pragma once

#include "engine/core/Component.h"

namespace game {

/// Fills the layout on its object with one tile for each of the goods that a product grants, after the children that
/// it has already.
class ProductContents : public engine::Component {
public:
    static void describe(engine::Binding<ProductContents>& bind);

    /// For a list whose file names no product.
    void addTilesOf(std::string_view productId);

private:
    void onCreate() override;

    std::string product;
    std::string tile = "shop/GoodsTile";
};

} // namespace game
