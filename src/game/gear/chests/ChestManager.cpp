/*
 * Holds the chest counts in one shared ChestInfo and turns a chest into cards. The save hooks copy
 * that object whole, and the five counters are references into it, so loading a save updates them
 * too.
 */
#include "game/gear/chests/ChestManager.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/gear/workercards/CardManager.h"

namespace game {
namespace {

const AddSaveHooks saveHooks({
    .writeGameSave = [](GameSaveData& save) { save.chestInfo = ChestManager::chestInfo; },
    .readGameSave = [](const GameSaveData& save) { ChestManager::chestInfo = save.chestInfo; },
});

} // namespace

bool ChestManager::ownsAnyChest() {
    return std::max({woodenchests, commonchests, rarechests, epicchests, legendarychests}) > 0;
}

int& ChestManager::countOf(Card::RarityType kind) {
    // The position in this array is the numeric value of the rarity, and a kind beyond the five
    // makes `at` throw.
    const std::array counters{&woodenchests, &commonchests, &rarechests, &epicchests, &legendarychests};
    return *counters.at(static_cast<std::size_t>(kind));
}

std::vector<Card> ChestManager::open(Card::RarityType kind) {
    if (countOf(kind) <= 0) return {};
    const SaveBatch batch;
    // Only the draw is swapped for Start; the count that drops is still that of the kind opened.
    const bool isFirstChest = isTutorialRunning() && kind <= Card::RarityType::Common;
    std::vector<Card> cards = CardManager::buyChest(isFirstChest ? Card::RarityType::Start : kind);
    --countOf(kind);
    SaveLoadManager::saveGameAndScene();
    return cards;
}

bool ChestManager::isTutorialRunning() {
    return platform::preferences().hasKey(tutorialKey);
}

} // namespace game
