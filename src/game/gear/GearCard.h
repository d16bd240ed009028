#pragma once

#include <memory>
#include <string>

namespace game {

struct GearAbility;

/// One of the 60 pieces of equipment. A capo wears at most one of each type.
struct GearCard {
    enum class Rarity { Common, Rare, Epic, Legendary };
    enum class GearCardType { Weapon, Outfit, Accessory };

    // AWAITS(GearCard): the factor of the card's level, from the level table.
    double getGearCardFactor() const { return 1; }

    int id = 0;
    /// Such as "cardWC1": the card's identity in the capos' records.
    std::string cardName;
    Rarity gearCardRarity = Rarity::Common;
    GearCardType gearCardType = GearCardType::Weapon;
    /// Copies held toward the next level.
    int amount = 0;
    /// Counted from 0; screens show one more.
    int level = 0;
    bool isUsed = false;
    /// Of legendary cards only.
    std::shared_ptr<GearAbility> gearAbility;
};

} // namespace game
