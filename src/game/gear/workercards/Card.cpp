/*
 * Looks up what a card's rarity and level are worth: its earning factor and the copies its next
 * level costs. Both lookups go through one table, and loading uses the same table to reject
 * rarities that no card has.
 */
#include "game/gear/workercards/Card.h"

#include "engine/Engine.h"

namespace game {
namespace {

/// By level. The last factor holds for all further levels.
struct Levels {
    std::vector<float> factors;
    std::vector<int> needed;
};

const Levels& levelsOf(Card::RarityType rarity) {
    using enum Card::RarityType;
    static const std::map<Card::RarityType, Levels> levels{
        {Common,
         {{1.1f, 1.5f, 1.8f, 2, 2.3f, 2.8f, 3.5f, 4, 4.5f, 5},
          {5, 8, 13, 18, 25, 50, 75, 125, 176, 250, 500, 750, 1250, 2000, 2500, 5000, 7500, 12500, 17600, 25000}}},
        {Rare,
         {{1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.5f, 5},
          {3, 5, 8, 12, 17, 34, 50, 83, 117, 167, 334, 501, 833, 1172, 1666, 3332, 5000}}},
        {Epic,
         {{2.1f, 3, 3.5f, 7, 10, 15, 21, 30, 40, 50}, {2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 200, 300, 500, 704, 1000}}},
        {Legendary,
         {{3.5f, 5, 10, 25, 100, 200, 500}, {2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 200, 300, 500, 704, 1000}}},
    };
    // Holds one factor of 0, so that size() - 1 stays valid for kinds that aren't in the table.
    static const Levels none{{0}, {}};
    const auto found = levels.find(rarity);
    return found == levels.end() ? none : found->second;
}

} // namespace

float Card::getFactor4RarityAndLevel(RarityType rarity, int level) {
    const std::vector<float>& factors = levelsOf(rarity).factors;
    // Clamps at both ends: a Common card of level 12 takes index 9, factor 5, and a negative level
    // takes index 0.
    return factors.at(std::min(static_cast<std::size_t>(std::max(level, 0)), factors.size() - 1));
}

int Card::getNeededCards4RarityAndLevel(RarityType rarity, int level) {
    const std::vector<int>& needed = levelsOf(rarity).needed;
    // Common has 20 entries, so level 0 needs 5, level 19 needs 25000 and level 20 gives 0.
    return level >= 0 && level < std::ssize(needed) ? needed.at(static_cast<std::size_t>(level)) : 0;
}

void Card::afterLoad() const {
    // An empty list marks the kinds without a table entry.
    if (levelsOf(rarity).needed.empty())
        throw engine::JsonError(fmt::format("/rarity: {} is a chest's, not a card's", engine::enumName(rarity)));
}

std::string Card::ToString() const {
    return fmt::format("{};{};{};{};{}", engine::enumName(idleType), engine::enumName(rarity), level, cardId,
                       active ? "True" : "False");
}

} // namespace game
