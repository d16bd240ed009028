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
    /// The fifteen abilities of the legendary cards, in the order of the rows of their table, each shared by every
    /// copy of its card.
    static std::vector<std::shared_ptr<GearAbility>> GetGearPassiveEffects();
    /// A fresh copy. An unknown card is logged, and gives none.
    static GearCardPtr getBaseGearCardById(int id);
    static GearCardPtr getBaseGearCardByName(std::string_view cardName);
};

} // namespace game
