#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

struct GearAbility;

/// One of the 60 pieces of equipment. A capo wears at most one of each type.
struct GearCard {
    enum class Rarity { Common, Rare, Epic, Legendary };
    enum class GearCardType { Weapon, Outfit, Accessory };

    /// By this it multiplies its wearer's firepower, health or active ability.
    double getGearCardFactor() const;
    int GetCardsNeededToUpgrade() const;
    /// As screens show it. Rare cards go on five levels beyond theirs.
    int getGearCardMaxLevel() const;

    int id = 0;
    /// Such as "cardWC1": the card's identity in the capos' records.
    std::string cardName;
    Rarity gearCardRarity = Rarity::Common;
    GearCardType gearCardType = GearCardType::Weapon;
    /// Copies held toward the next level; in a pack, the copies drawn.
    int amount = 0;
    /// Counted from 0; screens show one more.
    int level = 0;
    bool isUsed = false;
    /// Of legendary cards only.
    std::shared_ptr<GearAbility> gearAbility;
};

/// An owned card is one object, which the collection and its wearer share.
using GearCardPtr = std::shared_ptr<GearCard>;
using GearCardList = std::vector<GearCardPtr>;

} // namespace game
