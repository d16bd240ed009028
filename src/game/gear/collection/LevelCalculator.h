#pragma once

#include "engine/base/State.h"
#include "game/gear/GearCard.h"

namespace game {

/// Turns copies of a gear card into levels, and levels into factors.
class LevelCalculator {
public:
    /// Cards that are new or have risen since the player was last congratulated.
    static inline GearCardList& upgradedCards = engine::state<GearCardList>();

    /// Adds the copies to those that the card holds and spends what it can. At the last level they pile up.
    static void setLevelUpsFromAmount(const GearCardPtr& ownedGearCard, int amountOfNew);
    static void noteUpgrade(const GearCardPtr& card);

    static double getCardFactorForLevel(int level, GearCard::Rarity rarity);
    /// The copies that it takes to leave this level.
    static int getCardsNeededForLevel(int level, GearCard::Rarity rarity);
    static int lastLevel(GearCard::Rarity rarity);
};

} // namespace game
