/*
 * Draws a capo in two steps: first a rarity, from a roll that the story chapter may override, then
 * a random capo of that rarity, which early players may see swapped for a fixed one. A single safe
 * can pass through all of this, opening many at once skips the tuning, and packs start from a set
 * rarity. Results depend on the collection as it stands, so grant each capo before drawing the
 * next. The first draw from a rare safe also writes a preference.
 */
#include "game/capos/safes/CapoDraws.h"

#include "engine/base/Random.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "platform/files/Preferences.h"

#include <algorithm>

namespace game::CapoDraws {

namespace {

using Rarity = Capo::CapoRarityType;
using enum SafeRarityTypes;

constexpr int squadSize = 5;
constexpr int firstTunedChapter = 4;
constexpr int lastTunedChapter = 15;
constexpr int firstLegendaryChapter = 8;
constexpr int mostSteeredEpics = 4;

int countOwned(Rarity rarity) {
    return static_cast<int>(std::ranges::count(CapoManager::ownedCapoList, rarity, &Capo::capoRarityType));
}

} // namespace

/// One more epic capo is due with each chapter, and later one more legendary with every second.
Rarity GetRarityTypeHardCoded(SafeRarityTypes kind, int chapter) {
    const bool isSafeOfTheShelf = kind == RareSafe || kind == LegendarySafe;
    if (chapter == firstTunedChapter - 1 && isSafeOfTheShelf) return Rarity::Rare;
    if (chapter < firstTunedChapter || chapter >= lastTunedChapter || !isSafeOfTheShelf) return Rarity::Epic;
    if (kind == RareSafe) {
        // Chapter 4 asks for one epic capo, chapter 5 for two, and from chapter 7 on it stays at
        // four. Once that many are owned, the safe gives rare ones.
        const int epicsDue = std::min(chapter - firstTunedChapter + 1, mostSteeredEpics);
        return countOwned(Rarity::Epic) < epicsDue ? Rarity::Epic : Rarity::Rare;
    }
    // The test for early chapters is needed because integer division rounds towards zero: chapter
    // 7 would give -1 / 2 + 1 = 1. Chapters 8 and 9 ask for one, 10 and 11 for two.
    const int legendariesDue = chapter < firstLegendaryChapter ? 0 : (chapter - firstLegendaryChapter) / 2 + 1;
    return countOwned(Rarity::Legendary) < legendariesDue ? Rarity::Legendary : Rarity::Epic;
}

Rarity ReduceHighRollOfFreeChests(Rarity rolled) {
    return std::min(rolled, Rarity::Epic);
}

Rarity getRandomCapoCardRarityType(SafeRarityTypes kind) {
    return rarityOfRoll(kind, engine::random().range(0.0f, 100.0f));
}

namespace {

/// Until the squad is full, the plain capos come in their order and none comes twice.
CapoPtr replaceForNewcomer(const CapoPtr& drawn) {
    // The roll is dropped whatever its rarity, so even a legendary one gives way to the first rare
    // capo still missing. With no rare one missing, the roll stands.
    if (CapoManager::getAmountOfCapos() >= squadSize) return drawn;
    const CapoList missing = CapoManager::GetNotOwnedCapos();
    const auto first = std::ranges::find(missing, Rarity::Rare, &Capo::capoRarityType);
    return first == missing.end() ? drawn : *first;
}

/// The very first companion is of another class than the player.
CapoPtr replaceIfFirstEver(const CapoPtr& drawn) {
    constexpr auto givenKey = "FirstCapo";
    if (platform::preferences().hasKey(givenKey)) return drawn;
    // Marked before the search, so the chance is spent even when no capo of another class turns
    // up.
    platform::preferences().setInt(givenKey, 1);
    for (const CapoPtr& capo : CapoCatalogue::ofRarity(Rarity::Rare)) {
        if (capo->capoClass != CapoManager::getPlayerClass()) return capo;
    }
    return drawn;
}

CapoPtr drawForPack(Rarity rarity) {
    CapoList missing;
    CapoList owned;
    for (const CapoPtr& capo : CapoCatalogue::ofRarity(rarity)) {
        if (CapoManager::CheckIfCapoAlreadyOwned(*capo)) {
            owned.push_back(capo);
        } else if (!capo->isUnique()) {
            missing.push_back(capo);
        }
    }
    // Owned capos are the fallback when none is missing. A unique capo does not count as missing,
    // yet can come again once owned.
    return engine::random().pick(missing.empty() ? owned : missing);
}

} // namespace

Odds oddsOf(SafeRarityTypes kind) {
    if (kind == NormalSafe) return {64, 32, 4};
    if (kind == RareSafe) return {88, 11, 1};
    return {0, 84, 16};
}

Rarity rarityOfRoll(SafeRarityTypes kind, float roll) {
    const Odds odds = oddsOf(kind);
    // The bounds are cumulative and inclusive: for the normal safe, up to 64 is rare, up to 96
    // epic, the rest legendary.
    if (roll <= static_cast<float>(odds.rare)) return Rarity::Rare;
    return roll <= static_cast<float>(odds.rare + odds.epic) ? Rarity::Epic : Rarity::Legendary;
}

Rarity tuneToChapter(SafeRarityTypes kind, Rarity rolled, int chapter) {
    if (chapter < firstTunedChapter || chapter > lastTunedChapter) return rolled;
    if (kind == RareSafe || kind == LegendarySafe) return GetRarityTypeHardCoded(kind, chapter);
    if (kind == NormalSafe && chapter < lastTunedChapter) return ReduceHighRollOfFreeChests(rolled);
    return rolled;
}

bool countTowardsGuarantee(int& counter) {
    // With nine counted, the next call makes ten, starts over at zero and returns true.
    if (++counter != guaranteeEvery) return false;
    counter = 0;
    return true;
}

CapoPtr getCapoFromList(Rarity rarity, Capo::CapoClass capoClass) {
    CapoList candidates = CapoCatalogue::ofRarity(rarity);
    std::erase_if(candidates, [&](const CapoPtr& capo) {
        return capo->isUnique() || (capoClass != Capo::CapoClass::None && capo->capoClass != capoClass);
    });
    return engine::random().pick(candidates);
}

CapoPtr drawFromSafe(SafeRarityTypes kind, int chapter, bool guaranteed, Capo::CapoClass capoClass) {
    const Rarity rarity =
        guaranteed ? Rarity::Legendary : tuneToChapter(kind, getRandomCapoCardRarityType(kind), chapter);
    CapoPtr capo = getCapoFromList(rarity, kind == ClassSafe ? capoClass : Capo::CapoClass::None);
    if (kind == NormalSafe || kind == RareSafe) capo = replaceForNewcomer(capo);
    // Comes last, so that it overrides the newcomer's capo as well.
    if (kind == RareSafe) capo = replaceIfFirstEver(capo);
    return capo;
}

CapoPtr drawForOpenAll(SafeRarityTypes kind) {
    return replaceForNewcomer(getCapoFromList(getRandomCapoCardRarityType(kind)));
}

CapoPtr drawPackLegendary() {
    return drawForPack(Rarity::Legendary);
}

CapoPtr drawPackEpic() {
    return drawForPack(Rarity::Epic);
}

} // namespace game::CapoDraws
