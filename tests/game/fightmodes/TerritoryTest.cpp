/*
 * Checks how a territory's hexagons look for a given progress, and which chapters win a city or a
 * business. Looks are squeezed into one string per territory, so that an expectation reads like
 * the map, one letter per hexagon.
 */
#include "game/fightmodes/battlemap/Territory.h"
#include "engine/base/EnumNames.h"
#include "game/fightmodes/results/TerritoryFightPanelController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A letter for each hexagon: its colour's first, 'L' if it is locked and '-' if it is hidden.
std::string looksOf(const Territory& territory, const TerritoryProgress& progress) {
    std::string letters;
    for (const HexagonData& hexagon : territory.hexagons()) {
        const HexagonLook look = territory.lookOf(hexagon, progress);
        // Hidden goes before locked and locked before the colour, so a hexagon that is both hidden
        // and locked shows as '-'.
        letters += look.isHidden ? '-' : look.isLocked ? 'L' : engine::enumName(look.state).front();
    }
    return letters;
}

TEST(Territories, ShowWhatIsWonNextAndLocked) {
    using enum Location;
    EXPECT_EQ(looksOf({'A', Location1}, {.isUnlocked = true, .isFirstFightWon = false}), "ryLLLLL");
    EXPECT_EQ(looksOf({'B', Location1}, {.isFirstFightWon = false}), "wwwww------");
    // Two chapters won give two g, the next fight is r, and the two after it are w.
    EXPECT_EQ(looksOf({'B', Location1}, {.chaptersWon = 2}), "ggrww------");
    EXPECT_EQ(looksOf({'D', Location1}, {.chaptersWon = 9, .isUnlocked = true, .prestigeCounter = 2}), "gggggyLLL");
    EXPECT_EQ(looksOf({'A', Location2}, {.chaptersWon = 14}), "r------");
    EXPECT_EQ(looksOf({'B', Location5}, {.chaptersWon = 58}), "grww------");
}

TEST(Territories, AreWonInTheChaptersThatTheStoryReckonsWith) {
    using Claim = TerritoryFightPanelController::Claim;
    std::map<Claim, std::vector<int>> chapters;
    // Cities come 14 chapters apart, so 71 would be the next after 57. Running up to it shows that
    // the row ends there.
    for (int chapter = 0; chapter <= 71; ++chapter)
        chapters[TerritoryFightPanelController::claimOfChapter(chapter)].push_back(chapter);

    EXPECT_EQ(chapters[Claim::City], (std::vector{15, 29, 43, 57}));
    EXPECT_EQ(chapters[Claim::Business],
              (std::vector{5, 8, 11, 14, 19, 22, 25, 28, 33, 36, 39, 42, 47, 50, 53, 56, 61, 64, 67, 70}));
}

} // namespace
} // namespace game
