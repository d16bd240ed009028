#pragma once

#include "game/foundation/online/analytics/BossMoneyPurchase.h"
#include "game/shop/catalogue/Goods.h"

namespace game {

/// One thing that the shop sells for boss money.
struct BossMoneyItem {
    int price = 0;
    Goods goods;
    /// Where it has a name or a picture of its own, beside those of its goods.
    std::string_view nameKey{};
    std::string_view ownPicture{};

    std::string name() const;
    std::string picture() const { return ownPicture.empty() ? goods.picture() : std::string(ownPicture); }
};

/// Throws for a reason of payment that is no item of the shop.
const BossMoneyItem& bossMoneyItem(BossMoneyPurchase item);

} // namespace game
