#include "FaultsTest.h"
#include "engine/Engine.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/IdleBase.h"
#include "game/progression/daily/DailyCalendar.h"

#include <functional>

namespace faults {
namespace {

using engine::TimeSpan;
using game::GameManager;

constexpr std::string_view playAWhile = R"(wait 12
tap 540 1300
wait 0.5
minimise
wait 0.5
restore
wait 2
back
wait 1)";

struct ClockChange {
    std::string name;
    /// Where the clock stands when play begins.
    std::string start;
    /// During play; then the game plays on.
    std::function<void()> change;
    /// Afterwards, to come back to the time of `change`, if it went away from it.
    std::function<void()> back;
    /// How often the daily reward, taken before the change, falls due again with it.
    int dailyRewardsDue = 0;
};

void shift(TimeSpan amount) {
    engine::clock().shift(amount);
}

const std::vector<ClockChange> changes{
    {"a year back", "2026-03-10T12:00:00Z", [] { shift(TimeSpan::fromDays(-365)); },
     [] { shift(TimeSpan::fromDays(365)); }},
    {"ten years on", "2026-03-10T12:00:00Z", [] { shift(TimeSpan::fromDays(3652)); }, {}, 1},
    {"the zone changed", "2026-03-10T12:00:00Z", [] { engine::clock().setZone("Pacific/Kiritimati"); },
     [] { engine::clock().setZone("Pacific/Pago_Pago"); }},
    {"midnight", "2026-03-10T23:59:40Z", [] {}, {}},
    {"a month's end", "2026-02-28T23:59:40Z", [] {}, {}},
};

/// Takes the daily reward as often as it is ready, twice at most: how many times it was paid.
int dailyRewardsTaken() {
    int taken = 0;
    for (; taken < 2 && game::DailyCalendar::IsRewardReady(); ++taken)
        game::DailyCalendar::collect(1);
    return taken;
}

class Clocks : public FaultsTest {
protected:
    /// A business of the first city with every floor open and managed, so that it earns while the player is away: what
    /// it earns in a minute of play.
    double openAnEarningBusiness() {
        engine::clock().simulate(engine::DateTime::parse("2026-03-10T12:00:00Z").value());
        open("Scene_A1");
        game::TutorialSettings::SetInt(game::firstSceneId, game::TutorialSettings::finishedStep);
        for (game::FloorIdleProps& floor : game::IdleManager::current()->HellIdles)
            floor.unlocked = true;
        for (const auto& unit : game::IdleManager::current()->openUnits())
            unit->hireManagerAndReturnIndex(0);
        game::SaveLoadManager::Save();
        open("Scene_A1");
        play("wait 3");
        return 60 * static_cast<double>(game::IdleManager::current()->CalculateIdleCash());
    }

    void playThrough(const std::string& where) {
        play(playAWhile);
        expectSoundBalances(where);
        EXPECT_EQ(takeFaults(), "") << where;
    }
};

TEST_F(Clocks, NoChangeOfTheClockLocksThePlayOrPaysADayTwice) {
    for (const ClockChange& clockChange : changes) {
        bootFrom("plays/chapter-1");
        engine::clock().simulate(engine::DateTime::parse(clockChange.start).value());
        playThrough(clockChange.name);
        (void)dailyRewardsTaken();
        const int loginDays = GameManager::GetLoginDays();
        const int diamonds = GameManager::getDiamonds();

        clockChange.change();
        playThrough(clockChange.name);
        EXPECT_EQ(dailyRewardsTaken(), clockChange.dailyRewardsDue) << clockChange.name;
        if (clockChange.back) {
            clockChange.back();
            playThrough(clockChange.name + ", and back");
            EXPECT_EQ(dailyRewardsTaken(), 0) << clockChange.name << ", and back";
            EXPECT_LE(GameManager::getDiamonds(), diamonds) << clockChange.name;
        }
        restart();
        open("StartAnimation");
        playThrough(clockChange.name + ", after a restart");
        EXPECT_EQ(dailyRewardsTaken(), 0) << clockChange.name << ", after a restart";
        EXPECT_LE(GameManager::GetLoginDays(), loginDays + 1) << clockChange.name;
        // The business is still there for the player.
        EXPECT_TRUE(switchTo("Scene_A1")) << clockChange.name;
        engine::clock().setZone("UTC");
    }
}

TEST_F(Clocks, ARewardTakenOnAClockAYearAheadFallsDueADayAfterTheClockIsRight) {
    bootFrom("plays/chapter-1");
    engine::clock().simulate(engine::DateTime::parse("2026-03-10T12:00:00Z").value());
    shift(TimeSpan::fromDays(365));
    playThrough("a year ahead");
    ASSERT_EQ(dailyRewardsTaken(), 1);

    shift(TimeSpan::fromDays(-365));
    playThrough("put right");
    EXPECT_EQ(dailyRewardsTaken(), 0) << "put right";
    // The game's clock went on from where it was, so the day counts from the collection, across a restart too.
    restart();
    open("StartAnimation");
    engine::clock().pass(TimeSpan::fromHours(23));
    playThrough("23 hours later");
    EXPECT_EQ(dailyRewardsTaken(), 0) << "23 hours later";
    engine::clock().pass(TimeSpan::fromHours(1));
    playThrough("a day later");
    EXPECT_EQ(dailyRewardsTaken(), 1) << "a day later";
    EXPECT_EQ(takeFaults(), "");
}

/// Away for a day, and the cash that the welcome-back panel pays for it.
constexpr std::string_view awayForADay = R"(minimise
clock +86400
restore
until WelcomeBackPanel/ButtonX1 10
wait 1
tap WelcomeBackPanel/ButtonX1
until-gone WelcomeBackCanvas 10
wait 3)";
constexpr std::string_view clockSetBackADay = R"(minimise
clock -86400
restore
wait 5)";
constexpr std::string_view clockPutRight = R"(minimise
clock +86400
restore
wait 5)";

TEST_F(Clocks, AClockSetForwardAndBackPaysTheDayOnceAndLosesNothing) {
    // What the business earns by itself while these commands play: a minute's worth is plenty.
    const double minute = openAnEarningBusiness();
    ASSERT_GT(minute, 0);
    const auto cashAfter = [this](std::string_view commands) {
        const double before = GameManager::getCashMoney();
        play(commands);
        return static_cast<double>(GameManager::getCashMoney()) - before;
    };

    const double day = cashAfter(awayForADay);
    EXPECT_NEAR(day, 24 * 60 * minute, minute);
    EXPECT_LT(cashAfter(clockSetBackADay), minute) << "the way back paid";
    EXPECT_FALSE(isVisible("WelcomeBackPanel"));
    // The clock put right again brings back no time that did not pass.
    EXPECT_LT(cashAfter(clockPutRight), minute) << "the clock put right paid";
    EXPECT_FALSE(isVisible("WelcomeBackPanel"));
    expectSoundBalances("after the clock's round trips");
    EXPECT_EQ(takeFaults(), "");
}

TEST_F(Clocks, AWelcomeBackLeftOpenOnAClockAheadTellsItsAbsenceOnceTheClockIsRight) {
    const double minute = openAnEarningBusiness();
    ASSERT_GT(minute, 0);
    play("minimise");
    shift(TimeSpan::fromDays(365));
    play("restore\nuntil WelcomeBackPanel/ButtonX1 10");
    const std::string told = textAt("RemainigBoostText");

    // The game ends with the panel open, and starts again once the clock is right.
    restart();
    shift(TimeSpan::fromDays(-365));
    open("Scene_A1");
    play("until WelcomeBackPanel/ButtonX1 10\nwait 1");
    EXPECT_EQ(textAt("Absence/TimerText"), "365d");
    EXPECT_EQ(textAt("RemainigBoostText"), told);

    // What waited is paid once, and the clock's way back adds nothing to it.
    const double before = GameManager::getCashMoney();
    play("tap WelcomeBackPanel/ButtonX1\nuntil-gone WelcomeBackCanvas 10\nwait 3");
    EXPECT_NEAR(static_cast<double>(GameManager::getCashMoney()) - before, 365 * 24 * 60 * minute, minute);
    expectSoundBalances("the clock put right");
    EXPECT_EQ(takeFaults(), "");
}

/// Something that falls due with time.
struct TimedPayment {
    std::string name;
    /// Takes it as the player would, whether it is due or not; what that paid, in its own units.
    std::function<double()> collect;
    /// What a collection that was not due may still bring: here the business's own earnings while the commands play.
    double unearned;
};

constexpr double daysInTenYears = 3652;

TEST_F(Clocks, TenYearsOnPayWhatFellDueOnceAndNeverAgain) {
    const double minute = openAnEarningBusiness();
    ASSERT_GT(minute, 0);
    const auto offlineEarningsTaken = [this] {
        const double before = GameManager::getCashMoney();
        play("wait 3");
        if (isVisible("WelcomeBackPanel/ButtonX1"))
            play("wait 1\ntap WelcomeBackPanel/ButtonX1\nuntil-gone WelcomeBackCanvas 10\nwait 1");
        return static_cast<double>(GameManager::getCashMoney()) - before;
    };
    const std::vector<TimedPayment> payments{
        {"the daily reward", dailyRewardsTaken, 0},
        {"the offline earnings", offlineEarningsTaken, minute},
    };
    // Nothing is due when the clock jumps: the day's reward is taken and the player has just come back.
    game::DailyCalendar::collect(1);
    play("wait 1");

    play("minimise");
    shift(TimeSpan::fromDays(daysInTenYears));
    play("restore");
    for (const TimedPayment& payment : payments)
        EXPECT_GT(payment.collect(), payment.unearned) << payment.name << " ten years on";

    // The clock moves under the running game, which the player then leaves and comes back to.
    const auto shiftWhilePlaying = [this](double days) {
        shift(TimeSpan::fromDays(days));
        play("wait 3\nminimise\nrestore\nwait 1");
    };
    const std::vector<std::pair<std::string, std::function<void()>>> later{
        {"straight after", [] {}},
        {"after a second start",
         [this] {
             restart();
             open("Scene_A1");
         }},
        {"ten years back", [&] { shiftWhilePlaying(-daysInTenYears); }},
        {"and on again", [&] { shiftWhilePlaying(daysInTenYears); }},
    };
    for (const auto& [when, happening] : later) {
        happening();
        for (const TimedPayment& payment : payments)
            EXPECT_LE(payment.collect(), payment.unearned) << payment.name << " paid again " << when;
    }
    expectSoundBalances("ten years on");
    EXPECT_EQ(takeFaults(), "");
}

} // namespace
} // namespace faults
