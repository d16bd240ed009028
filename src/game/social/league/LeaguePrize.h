#pragma once

#include "game/shop/catalogue/Goods.h"
#include "game/social/league/League.h"

#include <vector>

namespace game {

/// What one of the first three places wins at a weekend's end.
struct LeaguePrize {
    /// From 0 to 2.
    int place = 0;
    LeagueName league = LeagueName::Iron;

    /// The safes first.
    std::vector<Goods> goods() const;
};

} // namespace game
