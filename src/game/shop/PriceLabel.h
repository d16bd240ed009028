#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps the text on its object at the store's price of a product, also if the store gets ready only later.
class PriceLabel : public engine::Component {
public:
    static void describe(engine::Binding<PriceLabel>& bind);

    void setProduct(std::string productId);

private:
    void onEnable() override;
    engine::Routine showPrice();

    std::string product;
};

} // namespace game
