/*
 * Works out how far the player's cards carry each collection quest and what bonus the quests add
 * up to. A quest of the ordinary kind follows the weakest card of one type and rarity, while the
 * best-of-all kind follows the strongest card of every rarity within a type. stageReachedBy
 * computes the stage from the owned cards, and the quest's stored stage changes only when
 * UpgradeGearQuest is called.
 */
#include "game/gear/quests/GearQuest.h"

#include "engine/Engine.h"
#include "engine/scenefile/Assets.h"
#include "game/gear/collection/GearData.h"

namespace game {
namespace {

using Rarity = GearCard::Rarity;

// Bounds the loop in stageReachedBy. levelNeeded repeats its last row for higher stages, so
// without a limit cards that meet that row would keep the loop going forever.
constexpr int lastBestOfAllStage = 15;
// Each kind has one column for each rarity, side by side: 1 to 4 for the ordinary quests and 5 to
// 8 for best-of-all.
constexpr std::size_t sameKindColumn = 1;
constexpr std::size_t bestOfAllColumn = 5;

int levelNeeded(std::size_t firstColumn, Rarity rarity, int stage) {
    static const engine::CsvTable table = engine::readTable("gear/GearQuestsExport.csv");
    // A negative stage reads the first row, and a stage past the end reads the last.
    const std::size_t row = std::min(static_cast<std::size_t>(std::max(stage, 0)), table.size() - 1);
    return table.row(row).integer(firstColumn + static_cast<std::size_t>(rarity));
}

std::vector<int> levelsOf(const GearCardList& cards, GearCard::GearCardType type, Rarity rarity) {
    std::vector<int> levels;
    for (const GearCardPtr& card : cards) {
        if (card->gearCardType == type && card->gearCardRarity == rarity) levels.push_back(card->level);
    }
    return levels;
}

// Every rarity has to reach its own level. A rarity without a card counts as level 0.
bool meetsBestOfAll(const GearCardList& cards, GearCard::GearCardType type, int stage) {
    return std::ranges::all_of(engine::enumValues<Rarity>(), [&](Rarity rarity) {
        return BonusCalculaterGearQuest::GetHighestLevelGearCard(cards, rarity, type) >=
               levelNeeded(bestOfAllColumn, rarity, stage);
    });
}

} // namespace

// Gives each gear type five quests: one for each of the four rarities and one across them all.
std::vector<GearQuest> GearQuest::instantiaFirstGearQuests() {
    std::vector<GearQuest> quests;
    for (const auto type : engine::enumValues<GearCard::GearCardType>()) {
        for (const Rarity rarity : engine::enumValues<Rarity>())
            quests.push_back({.gearRarity = rarity, .gearCardType = type});
        quests.push_back({.gearQuestType = GearQuestType::CollectDifferentKind, .gearCardType = type});
    }
    return quests;
}

bool GearQuest::isSame(const GearQuest& other) const {
    return gearQuestType == other.gearQuestType && gearRarity == other.gearRarity && gearCardType == other.gearCardType;
}

// Reads the row after the present stage, which is the goal still ahead.
int GearQuest::GetAmountNeededForRarity(Rarity rarity) const {
    return levelNeeded(isBestOfAll() ? bestOfAllColumn : sameKindColumn, rarity, stage + 1);
}

int GearQuest::stageReachedBy(const GearCardList& ownedCards) const {
    if (isBestOfAll()) {
        int reached = 0;
        // Counts the rows met without a gap from row 0. If rows 0 and 1 are met and row 2 is not,
        // the result is 2, even if a later row would be met.
        while (reached < lastBestOfAllStage && meetsBestOfAll(ownedCards, gearCardType, reached))
            ++reached;
        return reached;
    }
    const std::vector<int> levels = levelsOf(ownedCards, gearCardType, gearRarity);
    // The full set is needed before anything counts. Then the weakest card decides: if its level
    // is 2, the stage is 3, however high the others are.
    return std::ssize(levels) < GearData::cardsPerType ? 0 : std::ranges::min(levels) + 1;
}

namespace BonusCalculaterGearQuest {

int GetHighestLevelGearCard(const GearCardList& cards, Rarity rarity, GearCard::GearCardType gearCardType) {
    const std::vector<int> levels = levelsOf(cards, gearCardType, rarity);
    return levels.empty() ? 0 : std::ranges::max(levels);
}

bool checkIfQuestsUpgradeable(const GearQuest& gearQuest, const GearCardList& ownedCards) {
    return gearQuest.stageReachedBy(ownedCards) > gearQuest.stage;
}

// May rise several stages at once but never falls, even if the cards now support a lower stage.
void UpgradeGearQuest(GearQuest& gearQuest, const GearCardList& ownedCards) {
    gearQuest.stage = std::max(gearQuest.stage, gearQuest.stageReachedBy(ownedCards));
}

bool CheckIfAnyCardUpgradable(const std::vector<GearQuest>& gearQuests, const GearCardList& ownedCards) {
    return std::ranges::any_of(
        gearQuests, [&](const GearQuest& quest) { return quest.stageReachedBy(ownedCards) > quest.stage + 1; });
}

int CalculateTotalStageReachedForQuestList(const std::vector<GearQuest>& gearQuests) {
    int total = 0;
    for (const GearQuest& quest : gearQuests) {
        total += quest.stage;
    }
    return total;
}

// The bonus is the sum of the stages: quests of this type at 2, 0, 1, 0 and 3 give 6. The filter
// works on a copy, so the caller's list keeps its other types.
int GetBonusValueForGearCardType(const std::vector<GearQuest>& gearQuests, GearCard::GearCardType gearCardType) {
    std::vector<GearQuest> ofType = gearQuests;
    std::erase_if(ofType, [gearCardType](const GearQuest& quest) { return quest.gearCardType != gearCardType; });
    return CalculateTotalStageReachedForQuestList(ofType);
}

} // namespace BonusCalculaterGearQuest

} // namespace game
