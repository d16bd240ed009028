#pragma once

#include "game/shop/catalogue/Goods.h"

#include <vector>

namespace game {

/// One reward of a mystery draw. A draw holds a chest, a power-up and a voucher, a super draw also safes; the
/// rarities are dealt among them, each once.
struct MysteryBoost {
    /// A super draw that is a gift is a little richer in its commonest safes than one that is bought.
    enum class Kind { Normal, Super, SuperGift };
    enum class Rarity { Common, Rare, Epic, Legendary };

    Rarity rarityType = Rarity::Common;
    Goods goods;

    static std::vector<MysteryBoost> deal(Kind kind);
    /// Deals, grants and saves a draw, and shows it.
    static void open(Kind kind);
};

} // namespace game
