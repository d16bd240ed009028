#pragma once

#include "game/shop/catalogue/Goods.h"

#include <functional>
#include <vector>

namespace game {

/// The mark that keeps a product from being sold twice.
struct OnceOnly {
    std::function<bool()> isSpent{};
    std::function<void()> spend{};
};

/// What a purchase changes on the screen while the shop is open.
struct ShopDisplay {
    bool congratulates = false;
    /// The root of the template that sold it, which is removed, and the tile that is hidden.
    std::string_view popup{};
    std::string_view tile{};
};

/// One thing that is sold for real money. Its price is the store's.
struct Product {
    std::string_view id;
    /// The store remembers it, and it can be restored.
    bool isForGood = false;
    OnceOnly once{};
    std::vector<Goods> goods{};
    /// Whatever else it brings: entitlements, and the opening and closing of other offers.
    std::function<void()> effect{};
    int stamps = 0;
    ShopDisplay inShop{};

    bool isSoldOut() const { return once.isSpent && once.isSpent(); }
    /// Nothing if it is sold out. It does not save.
    void grant() const;
};

const std::vector<Product>& products();
/// Throws for an id that is not in the catalogue.
const Product& productWithId(std::string_view id);

} // namespace game
