/*
 * Checks the monthly season pass: which stage a number of points opens, who may collect a row, and
 * what happens when the month ends. The helpers put the clock and the record's month on the same
 * day late in January, so that a season is running and not yet due; moving the clock into February
 * then makes endSeasonIfDue act. Rewards are measured by the stock of legendary safes. The last
 * test measures the scene's layout instead.
 */
#include "game/social/league/SeasonPass.h"
#include "engine/base/DateTime.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/time/GameClock.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventRankingController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::DateTime;

class Season : public support::GameTest {
protected:
    /// Sets the clock anew, as on a machine where the game never ran.
    static void at(DateTime utc) {
        engine::clock().simulate(utc);
        GameClock::forget();
    }

    // The start is 28 hours before the month ends in UTC. The record's month has to match the
    // clock, or the season would be due at once.
    static void startSeasonWith(int points) {
        const DateTime lateInJanuary(2027, 1, 30, 20, 0, 0, DateTime::Kind::Utc);
        at(lateInJanuary);
        EventRankingController::record().seasonPassMonth = lateInJanuary.ticks();
        EventRankingController::record().totalSeasonPoints = points;
    }

    static int legendarySafes() { return ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe); }
};

TEST_F(Season, StagesOpenAtTheirPoints) {
    // The pairs stand on both sides of a limit: 19 points open nothing and 20 the first stage, 499
    // are still stage 9 and 500 stage 10.
    const std::vector<std::pair<int, int>> cases{{0, 0}, {19, 0}, {20, 1}, {49, 1}, {370, 9}, {499, 9}, {500, 10}};
    for (const auto& [points, stage] : cases)
        EXPECT_EQ(SeasonPass::getRewardStage(points), stage) << points;
}

TEST_F(Season, ARowIsCollectedOnceAndOnlyWhenReached) {
    // Rows count from 0 and stages from 1: 80 points reach row 2, which is stage 3, but not row 3.
    startSeasonWith(80);
    EXPECT_FALSE(SeasonPass::collect(3, false)) << "stage 4 needs 110 points";
    EXPECT_TRUE(SeasonPass::collect(2, false));
    EXPECT_EQ(legendarySafes(), 3);
    EXPECT_FALSE(SeasonPass::collect(2, false));
    EXPECT_EQ(legendarySafes(), 3);
    EXPECT_FALSE(SeasonPass::collect(2, true)) << "the premium track is for members";

    ShopItemsManager::vezazClubIndex = 1;
    EXPECT_TRUE(SeasonPass::collect(2, true));
    // The premium side of the row adds 7 to the 3 from the free side.
    EXPECT_EQ(legendarySafes(), 10);
}

TEST_F(Season, TheMonthsEndPaysWhatIsOpenOnceAndStartsAgain) {
    for (const bool member : {false, true}) {
        restart();
        ShopItemsManager::vezazClubIndex = member ? 1 : 0;
        startSeasonWith(190);
        // Takes rows 0 to 3 by hand, so that just 4 and 5 are left for the month's end. For a
        // player who is no member the premium calls give nothing.
        for (int row = 0; row < 4; ++row) {
            SeasonPass::collect(row, false);
            SeasonPass::collect(row, true);
        }
        const int before = legendarySafes();
        EXPECT_FALSE(SeasonPass::endSeasonIfDue()) << "still January";

        at(DateTime(2027, 2, 1, 0, 30, 0, DateTime::Kind::Utc));
        EXPECT_TRUE(SeasonPass::endSeasonIfDue());
        EXPECT_EQ(legendarySafes(), before + (member ? 10 : 3)) << "rows 4 and 5: stage 6 is 3 safes, and 7 more";
        EXPECT_EQ(EventRankingController::record().totalSeasonPoints, 0);
        EXPECT_TRUE(SuperManagerController::collectedRewards.empty());
        // Row 0 needs 20 points and the total is 0 again.
        EXPECT_FALSE(SeasonPass::collect(0, false)) << "the old rows are gone with the points";
        EXPECT_FALSE(SeasonPass::endSeasonIfDue()) << "once a month";
    }
}

TEST_F(Season, TheMonthIsAUtcMonthEastAndWestOfUtc) {
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        restart();
        engine::clock().setZone(zone);
        startSeasonWith(0);
        // The same moment is 15:00 on 31 January in Los Angeles and 8:00 on 1 February in Tokyo,
        // yet an hour is left in both. Two hours later it is still January in Los Angeles, and the
        // season ends there too.
        at(DateTime(2027, 1, 31, 23, 0, 0, DateTime::Kind::Utc));
        EXPECT_FALSE(SeasonPass::endSeasonIfDue()) << zone;
        EXPECT_EQ(SeasonPass::SecondsUntilNextMonth(), 3600) << zone;
        at(DateTime(2027, 2, 1, 1, 0, 0, DateTime::Kind::Utc));
        EXPECT_TRUE(SeasonPass::endSeasonIfDue()) << zone;
        EXPECT_FALSE(SeasonPass::endSeasonIfDue()) << zone;
    }
}

TEST_F(Season, EachHeadingStandsOverItsColumn) {
    const std::vector<std::pair<std::string_view, std::string_view>> columns{
        {"Heads/Stage", "Reward1/StageText"},
        {"Heads/Free", "Reward1/FreeRewardButton"},
        {"Heads/Premium", "Reward1/PremiumRewardLocked"},
    };
    // A squat and a tall screen of the same width: headings and rows are laid out apart, so they
    // could drift from each other on one of them.
    for (const int height : {1440, 2340}) {
        SCOPED_TRACE(height);
        restart();
        engine::screen().fitInto(1080, height);
        startSeasonWith(0);
        open("SeasonScene", engine::LoadMode::Added);
        wait(2);
        for (const auto& [heading, column] : columns) {
            // Compares the centres on the screen, with 2 units of play, as the objects have
            // different parents and widths.
            const float headingCentre = engine::screenRectOf(engine::getObject(heading)).center().x;
            EXPECT_NEAR(headingCentre, engine::screenRectOf(engine::getObject(column)).center().x, 2) << heading;
        }
    }
}

} // namespace
} // namespace game
