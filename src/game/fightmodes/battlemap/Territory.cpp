/*
 * Works out which fights belong to a business and how each should look. `chaptersOf` is the base:
 * `hexagons` lists its range and adds the prestiges, and `wonByChapter` searches the ranges for
 * one that ends at the counter. `lookOf` keeps nothing and judges by the progress it is given.
 */
#include "game/fightmodes/battlemap/Territory.h"

#include <algorithm>

namespace game {

namespace {

constexpr int chaptersPerCity = 14;
constexpr int prestiges = 6;
/// For each business, the last of a city's chapters that leads up to it.
constexpr std::array lastChapters{1, 5, 8, 11, 14};

struct Chapters {
    int first;
    int last;
};

// Finds the range within a city, then moves it by 14 for each city before. The third business has
// 6 to 8, which in city 2 becomes 20 to 22.
Chapters chaptersOf(const Territory& territory) {
    const auto* const letter = std::ranges::find(businessLetters, territory.letter);
    const auto index = static_cast<std::size_t>(letter - businessLetters.begin());
    Chapters chapters{index == 0 ? 1 : lastChapters.at(index - 1) + 1, lastChapters.at(index)};

    // The very first business is won before the story begins, so its chapter leads towards the second.
    if (territory.city == cities.front() && index == 0) return {0, 0};
    // Chapter 1 moves over from the first business, so the second has 1 to 5 here instead of 2 to
    // 5.
    if (territory.city == cities.front() && index == 1) chapters.first = 1;

    const int chaptersBefore = chaptersPerCity * (static_cast<int>(territory.city) - 1);
    return {chaptersBefore + chapters.first, chaptersBefore + chapters.last};
}

} // namespace

std::optional<Territory> Territory::wonByChapter(int chapterCounter) {
    for (const Location city : cities) {
        for (const char letter : businessLetters) {
            const Territory territory{letter, city};
            // The first business has a range that ends at 0, so without the test for a positive
            // counter a new game would seem to have won it. A counter of 5 gives the second
            // business; 6 lies inside a range and gives nothing.
            if (chapterCounter > 0 && chaptersOf(territory).last == chapterCounter) return territory;
        }
    }
    return std::nullopt;
}

std::vector<HexagonData> Territory::hexagons() const {
    const Chapters chapters = chaptersOf(*this);
    std::vector<HexagonData> all;
    // For the range 0 to 0 this still adds one hexagon, the unnumbered one that opens the first
    // business.
    for (int chapter = chapters.first; chapter <= chapters.last; ++chapter)
        all.push_back({.chapter = chapter, .isUnlockLocation = chapter == chapters.last});
    for (int prestige = 1; prestige <= prestiges; ++prestige)
        all.push_back({.prestige = prestige});
    return all;
}

HexagonLook Territory::lookOf(const HexagonData& hexagon, const TerritoryProgress& progress) const {
    using enum HexagonState;
    if (hexagon.prestige > 0) {
        if (!progress.isUnlocked) return {.isHidden = true};
        // With two prestiges won, 1 and 2 are green, 3 is yellow and 4 to 6 are locked.
        if (hexagon.prestige <= progress.prestigeCounter) return {green};
        if (hexagon.prestige == progress.prestigeCounter + 1) return {yellow};
        return {.isLocked = true};
    }
    // Must come before the chapter test, which would show chapter 0 as won from the start.
    if (!progress.isFirstFightWon && letter == businessLetters.front()) return {red};
    if (hexagon.chapter <= progress.chaptersWon) return {green};
    if (hexagon.chapter == progress.chaptersWon + 1) return {progress.isFirstFightWon ? red : white};
    // An unlocked business shows its opening hexagon as won even if the chapter counter has not
    // come that far.
    return {progress.isUnlocked && hexagon.isUnlockLocation ? green : white};
}

} // namespace game
