/*
 * Turns copies of a card into levels by means of a table that gives a factor and a price per level
 * for each rarity. The table is read once, on first use, and the lookups share it. Cards that rise
 * are also collected in upgradedCards, which the congratulation screen reads and clears.
 */
#include "game/gear/collection/LevelCalculator.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/scenefile/Assets.h"

namespace game {
namespace {

struct Level {
    double factor = 1;
    int cardsNeeded = 1;
};
using LevelsByRarity = std::array<std::vector<Level>, 4>;

LevelsByRarity readLevels() {
    LevelsByRarity levels;
    for (const engine::CsvRow& row : engine::readTable("gear/AccessoiresExport.csv")) {
        for (std::size_t rarity = 0; rarity < levels.size(); ++rarity) {
            // Each rarity has a pair of columns after column 0: rarity 0 uses 1 and 2, rarity 3
            // uses 7 and 8.
            const Level level{row.number(2 * rarity + 1), row.integer(2 * rarity + 2)};
            // The columns of the higher rarities are shorter, and padded with zeros.
            if (level.factor > 0) levels.at(rarity).push_back(level);
        }
    }
    return levels;
}

const std::vector<Level>& levelsOf(GearCard::Rarity rarity) {
    static const LevelsByRarity levels = readLevels();
    return levels.at(static_cast<std::size_t>(rarity));
}

// A level outside the table takes the nearest entry: -1 reads level 0, and one past the end reads
// the last.
const Level& levelAt(int level, GearCard::Rarity rarity) {
    return levelsOf(rarity).at(static_cast<std::size_t>(std::clamp(level, 0, LevelCalculator::lastLevel(rarity))));
}

} // namespace

void LevelCalculator::setLevelUpsFromAmount(const GearCardPtr& ownedGearCard, int amountOfNew) {
    GearCard& card = *ownedGearCard;
    // Adding as double keeps the sum of two large counts from overflowing an int. A negative
    // number of new copies counts as none.
    card.amount = engine::toInt(static_cast<double>(card.amount) + std::max(amountOfNew, 0));
    // One call can raise several levels: with prices of 2 and then 4, seven copies pay for both
    // and leave 1. At the last level the copies simply pile up.
    while (card.level < lastLevel(card.gearCardRarity) && card.amount >= card.GetCardsNeededToUpgrade()) {
        // The price is paid before the level changes, so that it is the same one the loop has just
        // compared.
        card.amount -= card.GetCardsNeededToUpgrade();
        ++card.level;
        noteUpgrade(ownedGearCard);
    }
}

void LevelCalculator::noteUpgrade(const GearCardPtr& card) {
    // Compared by id, so a card that rises several times is listed once.
    if (std::ranges::count(upgradedCards, card->id, &GearCard::id) == 0) upgradedCards.push_back(card);
}

double LevelCalculator::getCardFactorForLevel(int level, GearCard::Rarity rarity) {
    return levelAt(level, rarity).factor;
}

int LevelCalculator::getCardsNeededForLevel(int level, GearCard::Rarity rarity) {
    return levelAt(level, rarity).cardsNeeded;
}

int LevelCalculator::lastLevel(GearCard::Rarity rarity) {
    return static_cast<int>(levelsOf(rarity).size()) - 1;
}

} // namespace game
