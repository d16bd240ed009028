#pragma once

#include "game/gear/GearCard.h"

#include <string_view>

namespace game {

/// The catalogue of gear: fifteen cards of each rarity, and among those five of each type.
class GearData {
public:
    static constexpr int cardsPerType = 5;
    static constexpr int cardsPerRarity = 15;

    /// In the order of their ids, at level 0.
    static const std::vector<GearCard>& GetAllGearCards();
    /// A fresh copy. An unknown card is logged, and gives none.
    static GearCardPtr getBaseGearCardById(int id);
    static GearCardPtr getBaseGearCardByName(std::string_view cardName);
};

} // namespace game
