/*
 * Derives a card's factor, upgrade cost and shown maximum from its level and rarity.
 */
#include "game/gear/GearCard.h"

#include "game/gear/collection/LevelCalculator.h"

#include <array>

namespace game {

double GearCard::getGearCardFactor() const {
    return LevelCalculator::getCardFactorForLevel(level, gearCardRarity);
}

int GearCard::GetCardsNeededToUpgrade() const {
    return LevelCalculator::getCardsNeededForLevel(level, gearCardRarity);
}

int GearCard::getGearCardMaxLevel() const {
    // In the order of `Rarity`: 50 for Common down to 5 for Legendary. A new rarity needs an entry
    // here, or `at` throws.
    constexpr std::array shownMaximum{50, 20, 10, 5};
    return shownMaximum.at(static_cast<std::size_t>(gearCardRarity));
}

} // namespace game
