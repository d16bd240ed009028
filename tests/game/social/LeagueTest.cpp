/*
 * Checks the weekend league: when its window is open, how opponents and player are ranked, what a
 * place earns, and what fights pay. The tests move a simulated clock, call InitRankingEvent() as a
 * visit to the league would, and look at the news it returns and at the shared record. Tests about
 * a break between visits save, restart and load again, so that only stored state is left. Points,
 * stages and counters are often written straight into the record to reach a situation quickly.
 */
#include "game/social/league/League.h"
#include "engine/base/DateTime.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "game/social/league/LeaderBoardCalculation.h"
#include "support/GameTest.h"

#include <cmath>

namespace game {
namespace {

using engine::DateTime;

/// 2027-01-01 is a Friday.
const DateTime friday(2027, 1, 1, 0, 0, 0, DateTime::Kind::Utc);

class Weekend : public support::GameTest {
protected:
    /// Sets the clock anew, as on a machine where the game never ran.
    static void at(DateTime utc) {
        engine::clock().simulate(utc);
        GameClock::forget();
    }

    // Creating the SaveLoadManager object is what loads the save. The clock must be set before
    // this, because loading also renews an event window that has passed.
    static void loadGameSave() { loadXml(R"(<Object name="Scripts"><SaveLoadManager/></Object>)"); }

    // The rank is written into the name as well, so that opponents with equal points can be told
    // apart.
    static Rank opponent(int points, int rankToEnd) {
        return {.pointsReached = points,
                .playerProfileDisplay = {"Rival" + std::to_string(rankToEnd), 0, 0, ""},
                .rankToEnd = rankToEnd};
    }
};

TEST_F(Weekend, TheWindowRunsFromFridayToMondayInUtcWhereverThePlayerIs) {
    for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
        engine::clock().setZone(zone);
        // Thirty hours after the start it is Saturday 06:00 in UTC but still Friday 22:00 in Los
        // Angeles, and Saturday 15:00 in Tokyo. The window must begin at the same instant for all
        // three.
        at(friday.addHours(30));
        EventInfoController::renewWindow();
        EXPECT_TRUE(EventInfoController::IsEventActive()) << zone;
        EXPECT_EQ(DateTime(EventInfoController::startTime).ticks(), friday.ticks()) << zone;

        at(friday.addDays(3).addSeconds(-1));
        EXPECT_TRUE(EventInfoController::IsEventActive()) << zone;
        // The end is exclusive: the last second of Sunday still counts, and Monday 00:00 UTC does
        // not. The left time stops at zero and does not turn negative.
        at(friday.addDays(3));
        EXPECT_FALSE(EventInfoController::IsEventActive()) << zone;
        EXPECT_EQ(EventInfoController::calculateLeftTime(), 0) << zone;
    }
}

TEST_F(Weekend, AWindowThatPassedUnopenedComesBackWithTheNextWeekend) {
    at(friday.addHours(5));
    EventInfoController::renewWindow();
    // Marks the window as never opened before it is saved, which is the case this test is about.
    EventInfoController::eventInitialized = false;
    SaveLoadManager::Save(true);

    restart();
    // Saturday, 9 January. Loading alone has to move the window to Friday the 8th, as
    // renewWindow() is not called again.
    at(friday.addDays(8));
    loadGameSave();
    EXPECT_EQ(EventInfoController::startTime, friday.addDays(7).ticks());
    EXPECT_TRUE(EventInfoController::IsEventActive());
}

TEST_F(Weekend, TheFirstLeagueIsIronAndTheOpponentsReachTheirTargets) {
    at(friday.addHours(1));
    EXPECT_FALSE(EventRankingController::hasLeague());
    const auto news = EventRankingController::InitRankingEvent();
    EXPECT_FALSE(news.move) << "no panel before the first league";
    EXPECT_EQ(EventRankingController::record().leagueName, LeagueName::Iron);
    // Nine opponents and the player make a table of ten.
    ASSERT_EQ(EventRankingController::record().savedEnemyRanks.size(), 9U);

    // In the first six hours the schedule already stands at its end.
    const std::vector<Rank> ranks = EventRankingController::GetFullRankList();
    // 576 is 96 percent of 600, so the best opponent may stay up to 4 percent below the target.
    // The player has no points yet and stands last.
    EXPECT_GE(ranks.front().pointsReached, 576) << "slot 1 aims at 600";
    EXPECT_TRUE(ranks.back().isPlayer());
    for (const Rank& rank : EventRankingController::record().savedEnemyRanks) {
        const std::string& name = rank.playerProfileDisplay.name;
        // The last six characters of an opponent's name are digits from 0 to 8, the first of them
        // at least 5.
        const std::string digits = name.substr(name.size() - 6);
        EXPECT_TRUE(std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '8'; })) << name;
        EXPECT_GE(digits[0], '5');
    }
}

TEST_F(Weekend, ThePlayerLeadsOnEqualPoints) {
    SaveEventRanking& league = EventRankingController::record();
    league.savedEnemyRanks = {opponent(80, 1), opponent(50, 2), opponent(50, 3)};
    // As many points as two of the opponents have. The player is placed before both, behind the
    // one with 80, and the two keep their order among themselves.
    league.pointsEarned = 50;
    const std::vector<Rank> ranks = EventRankingController::GetFullRankList();
    EXPECT_EQ(ranks[0].rankToEnd, 1);
    EXPECT_TRUE(ranks[1].isPlayer());
    EXPECT_EQ(ranks[2].rankToEnd, 2);
    EXPECT_EQ(ranks[3].rankToEnd, 3);
}

TEST_F(Weekend, APlaceDecidesTheNextLeague) {
    // Places count from 0. No value means that there is no move at all, which is not the same as
    // Continue.
    EXPECT_EQ(League::moveFor(2, LeagueName::Challenger), std::nullopt);
    EXPECT_EQ(League::moveFor(9, LeagueName::Iron), std::nullopt);
    EXPECT_EQ(League::moveFor(0, LeagueName::Iron), LeagueMove::Rise);
    EXPECT_EQ(League::moveFor(6, LeagueName::Gold), LeagueMove::Continue);
    // In Gold the border lies between places 6 and 7: the first stays, the second goes down.
    EXPECT_EQ(League::moveFor(7, LeagueName::Gold), LeagueMove::Decline);
    EXPECT_EQ(League::after(LeagueMove::Decline, LeagueName::Gold), LeagueName::Silver);
}

TEST_F(Weekend, AWinnerOnMondayIsPaidOnceAndRisesTheNextFriday) {
    at(friday.addHours(2));
    EventRankingController::InitRankingEvent();
    // Far above the targets of the opponents, which lie around 600 at most, so the player surely
    // ends at place 0.
    EventRankingController::record().pointsEarned = 10000;
    EventRankingController::Save();

    // Monday 01:00 UTC, when the window has just closed. The prize is given out now, while the
    // change of league waits for the next Friday.
    at(friday.addDays(3).addHours(1));
    const auto monday = EventRankingController::InitRankingEvent();
    ASSERT_TRUE(monday.prize);
    EXPECT_EQ(monday.prize->place, 0);
    EXPECT_FALSE(EventRankingController::InitRankingEvent().prize) << "paid once";

    at(friday.addDays(7).addHours(1));
    const auto nextFriday = EventRankingController::InitRankingEvent();
    EXPECT_EQ(nextFriday.move, LeagueMove::Rise);
    EXPECT_EQ(EventRankingController::record().leagueName, LeagueName::Bronze);
    EXPECT_EQ(EventRankingController::record().pointsEarned, 10000) << "points are never reset";
}

// The game was not opened between the weekends: the load finds the next weekend running, and the league pays the
// last one's place once before it begins afresh.
TEST_F(Weekend, ALeagueLeftUntilTheNextFridayEndsWhenItOpensOnANewWeekend) {
    at(friday.addHours(2));
    loadGameSave();
    EventRankingController::InitRankingEvent();
    EventRankingController::record().pointsEarned = 10000;
    // A stage other than zero, so that the check below can show that the new weekend sets it back.
    EventRankingController::record().rankingFightStage.fightStage = 4;
    EventRankingController::Save();

    restart();
    at(friday.addDays(7).addHours(1));
    loadGameSave();
    EXPECT_TRUE(EventInfoController::IsEventActive());
    // A single call has to deliver both the prize and the move here, which come on separate days
    // when the player looks in on Monday.
    const auto news = EventRankingController::InitRankingEvent();
    ASSERT_TRUE(news.prize);
    EXPECT_EQ(news.prize->place, 0);
    EXPECT_EQ(news.move, LeagueMove::Rise);
    EXPECT_EQ(EventRankingController::record().leagueName, LeagueName::Bronze);
    EXPECT_EQ(EventRankingController::record().rankingFightStage.fightStage, 0);

    // The test does not save after the payment, so InitRankingEvent() itself must have stored that
    // the prize was paid; otherwise the load would bring it back.
    restart();
    loadGameSave();
    const auto again = EventRankingController::InitRankingEvent();
    EXPECT_FALSE(again.prize) << "paid once";
    EXPECT_FALSE(again.move);
    EXPECT_EQ(EventRankingController::record().leagueName, LeagueName::Bronze);
}

TEST_F(Weekend, TheDaysFightsComeBackOnceAUtcDayEastAndWestOfUtc) {
    int week = 0;
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        engine::clock().setZone(zone);
        // Each zone gets a week of its own, so the second round does not start inside the first
        // one's weekend.
        const DateTime start = friday.addDays(7 * week++);
        at(start.addHours(20));
        EventRankingController::InitRankingEvent();
        EventRankingController::record().rankingFightStage.normalFightCounter = 2;
        at(start.addHours(23));
        EventRankingController::InitRankingEvent();
        EXPECT_EQ(EventRankingController::record().rankingFightStage.normalFightCounter, 2) << zone;
        // One hour into Saturday in UTC. In both zones the local day is the same at all three
        // times: Friday 12:00, 15:00 and 17:00 in Los Angeles, Saturday 05:00, 08:00 and 10:00 in
        // Tokyo. Counting by local days would miss the change.
        at(start.addHours(25));
        EventRankingController::InitRankingEvent();
        EXPECT_EQ(EventRankingController::record().rankingFightStage.normalFightCounter, 0) << zone;
    }
}

TEST_F(Weekend, FightsBeyondTheTableGrowByATenth) {
    // Stage 19 is the last one in the table.
    EventRankingController::record().rankingFightStage.fightStage = 19;
    const std::vector<EnemyCapo> last = EventRankingController::GetCurrentFight();
    ASSERT_FALSE(last.empty());
    EventRankingController::record().rankingFightStage.fightStage = 25;
    const std::vector<EnemyCapo> beyond = EventRankingController::GetCurrentFight();
    // Asking twice gives equal fights, so the growth is worked out afresh from the table and does
    // not pile up with each call.
    EXPECT_EQ(beyond, EventRankingController::GetCurrentFight());
    ASSERT_EQ(beyond.size(), last.size());
    // Stage 25 lies six beyond the last, so the health is multiplied by 1.1 six times, about 1.77
    // in all.
    EXPECT_NEAR(beyond[0].hp, last[0].hp * std::pow(1.1, 6), 1e-6);

    EventRankingController::record().rankingFightStage.fightStage = 0;
    EXPECT_LE(EventRankingController::GetCurrentFight().size(), 5U);
}

TEST_F(Weekend, AFightPaysForTheDamageAndTheWin) {
    // The arguments are the opponents' full health, what is left of it, and whether the fight was
    // won.
    const auto won = EventRankingController::OnEventFightFinished(1000, 0, true);
    EXPECT_EQ(won.points, 30);
    EXPECT_EQ(won.seasonPoints, 10);
    // The record gains 20 more than the 30 points reported for the damage. The win also moves the
    // league on to the next stage.
    EXPECT_EQ(EventRankingController::record().pointsEarned, 50);
    EXPECT_EQ(EventRankingController::record().rankingFightStage.fightStage, 1);

    // Half the health taken gives half of the 30 points. A lost fight that did damage still earns
    // 2 season points, and one without damage earns none, so the total ends at 10 + 2 + 0 = 12.
    const auto half = EventRankingController::OnEventFightFinished(1000, 500, false);
    EXPECT_EQ(half.points, 15);
    EXPECT_EQ(half.seasonPoints, 2);
    const auto none = EventRankingController::OnEventFightFinished(1000, 1000, false);
    EXPECT_EQ(none.points, 0);
    EXPECT_EQ(none.seasonPoints, 0);
    EXPECT_EQ(EventRankingController::record().totalSeasonPoints, 12);
}

TEST_F(Weekend, AnEarlierCheckpointChangesNoOpponent) {
    std::vector<Rank> ranks{opponent(0, 1)};
    LeaderBoardCalculation::SetRankPoints(5, ranks, LeagueName::Bronze);
    const int reached = ranks[0].pointsReached;
    EXPECT_GT(reached, 500);
    // Going back from checkpoint 5 to 3 must leave the points alone, so that an opponent's score
    // does not drop in front of the player.
    LeaderBoardCalculation::SetRankPoints(3, ranks, LeagueName::Bronze);
    EXPECT_EQ(ranks[0].pointsReached, reached);
    EXPECT_EQ(LeaderBoardCalculation::checkpointAt(-3), 12);
    EXPECT_EQ(LeaderBoardCalculation::checkpointAt(6), 1);
    // A checkpoint lasts six hours, and the weekend's 72 hours have twelve: 71.9 / 6 is 11.98, cut
    // down to 11. An argument below zero gives the last checkpoint, 12.
    EXPECT_EQ(LeaderBoardCalculation::checkpointAt(71.9), 11);
}

} // namespace
} // namespace game
