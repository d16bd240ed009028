#include "game/foundation/time/GameClock.h"
#include "FoundationTest.h"
#include "engine/base/WallClock.h"
#include "game/foundation/time/StoredTime.h"
#include "platform/files/Preferences.h"

#include <rapidcheck/gtest.h>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using GameClockTest = support::GameTest;

const DateTime start(2026, 3, 10, 12, 0, 0, DateTime::Kind::Utc);

TimeSpan days(double count) {
    return TimeSpan::fromDays(count);
}
TimeSpan minutes(double count) {
    return TimeSpan::fromMinutes(count);
}

/// One move of the machine's clock and what follows it: real time passing, and a restart if asked.
struct Step {
    TimeSpan machineMoves;
    TimeSpan thenPasses;
};

struct ClockScript {
    std::string name;
    std::vector<Step> steps;
    TimeSpan realTime;
    /// How far the machine's clock once ran ahead of real time, which the game took for time that passed.
    TimeSpan ranAhead;
};

void PrintTo(const ClockScript& script, std::ostream* out) {
    *out << script.name;
}

const std::vector<ClockScript> scripts{
    {"a week back, a day, then right", {{-days(7), days(1)}, {days(7), days(1)}}, days(2)},
    {"a year ahead, a day, then right", {{days(365), days(1)}, {-days(365), days(1)}}, days(2), days(365)},
    {"ten years back for ten minutes, then right",
     {{-days(3652), minutes(10)}, {days(3652), minutes(10)}},
     minutes(20)},
    {"back and forward twice",
     {{-days(1), minutes(30)}, {days(1), minutes(30)}, {-days(2), minutes(30)}, {days(2), minutes(30)}},
     minutes(120)},
    {"set back twice, then right",
     {{-days(1), minutes(30)}, {-days(1), minutes(30)}, {days(2), minutes(30)}},
     minutes(90)},
};

/// Plays a script as the player does, with or without quitting the game after each step: the game's time at the end.
DateTime playOn(const ClockScript& script, const std::function<void()>& afterEachStep) {
    engine::clock().simulate(start);
    (void)GameClock::utcNow();
    DateTime last = GameClock::utcNow();
    for (const Step& step : script.steps) {
        engine::clock().shift(step.machineMoves);
        EXPECT_GE(GameClock::utcNow(), last) << script.name << ": ran backwards";
        engine::clock().pass(step.thenPasses);
        last = GameClock::utcNow();
        afterEachStep();
        EXPECT_GE(GameClock::utcNow(), last) << script.name << ": ran backwards over a restart";
    }
    return GameClock::utcNow();
}

class ClockScripts : public support::GameTest, public testing::WithParamInterface<std::tuple<ClockScript, bool>> {};

TEST_P(ClockScripts, RunOnAtRealSpeedFromTheLatestTimeTheGameSaw) {
    const auto& [script, restarts] = GetParam();
    const DateTime end = playOn(script, [&] {
        if (restarts) restart();
    });
    EXPECT_EQ(end - start, script.realTime + script.ranAhead);
    // Once the machine's clock is right, the game's is the machine's, or stays ahead as far as the machine ran ahead.
    EXPECT_EQ(GameClock::lead(), script.ranAhead);
}

INSTANTIATE_TEST_SUITE_P(GameClock, ClockScripts, testing::Combine(testing::ValuesIn(scripts), testing::Bool()),
                         [](const testing::TestParamInfo<ClockScripts::ParamType>& info) {
                             std::string name = std::get<0>(info.param).name;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + (std::get<1>(info.param) ? "_restarting" : "");
                         });

/// What the player and the machine do, for the property below.
enum class Act { Wait, MoveTheClock, Minimise, Restore, Close, Open, RestartTheMachine };

struct Deed {
    Act act = Act::Wait;
    std::int64_t seconds = 0;
};

std::string describe(const Deed& step) {
    constexpr std::array names{"wait", "move the clock", "minimise", "restore", "close", "open", "restart the machine"};
    return fmt::format("{} {}", names.at(static_cast<std::size_t>(step.act)), step.seconds);
}

rc::Gen<std::int64_t> someSeconds() {
    return rc::gen::oneOf(rc::gen::inRange<std::int64_t>(1, 600), rc::gen::inRange<std::int64_t>(600, 4 * 86400));
}

rc::Gen<Deed> someStep() {
    const auto wait = rc::gen::construct<Deed>(rc::gen::just(Act::Wait), someSeconds());
    const auto move = rc::gen::construct<Deed>(
        rc::gen::just(Act::MoveTheClock),
        rc::gen::oneOf(someSeconds(), rc::gen::map(someSeconds(), [](std::int64_t seconds) { return -seconds; })));
    const auto plain = rc::gen::construct<Deed>(
        rc::gen::element(Act::Minimise, Act::Restore, Act::Close, Act::Open, Act::RestartTheMachine),
        rc::gen::just<std::int64_t>(0));
    return rc::gen::weightedOneOf<Deed>({{3, wait}, {3, move}, {2, plain}});
}

/// The honest outcome, as plainly as it can be put: where the game looks, its time is the time it saw last plus the
/// real time since, or the wall clock where that is further on. Across a restart of the machine the real time since
/// the last look is not known, since nothing is left on the machine that counted it.
struct HonestTime {
    std::int64_t wall = 0;
    std::int64_t game = 0;
    std::optional<std::int64_t> realSinceLook = 0;

    void look() {
        game = std::max(game + realSinceLook.value_or(0), wall);
        realSinceLook = 0;
    }
    void wait(std::int64_t ticks) {
        wall += ticks;
        if (realSinceLook) *realSinceLook += ticks;
    }
    void restartTheMachine() { realSinceLook.reset(); }
};

enum class Window { InFront, Minimised, Closed };

// The sentence of docs/foundation.md: the game's time is the latest time it has seen plus the real time since, within
// one start of the machine, and the wall clock wherever that is further on.
RC_GTEST_FIXTURE_PROP(GameClockTest, FollowsRealTimeWhateverTheWallClockDoes, ()) {
    const auto steps = *rc::gen::resize(40, rc::gen::container<std::vector<Deed>>(someStep()));
    engine::clock().simulate(start);
    HonestTime honest{start.ticks(), start.ticks()};
    Window window = Window::InFront;
    for (const Deed& step : steps)
        RC_LOG() << describe(step) << '\n';
    const auto look = [&](const Deed& step) {
        honest.look();
        const std::int64_t game = GameClock::utcNow().ticks();
        RC_LOG() << "after " << describe(step) << " the game is " << TimeSpan(game - honest.game).totalSeconds()
                 << " s off\n";
        RC_ASSERT(game == honest.game);
    };
    // The game's leaving writes its latest time down, which is a look; no scene runs here to do it.
    const auto close = [&] {
        look({});
        GameClock::writeDown();
        quit();
        window = Window::Closed;
    };
    look({});
    for (const Deed& step : steps) {
        const std::int64_t ticks = step.seconds * TimeSpan::ticksPerSecond;
        switch (step.act) {
        case Act::Wait:
            engine::clock().pass(TimeSpan(ticks));
            honest.wait(ticks);
            break;
        case Act::MoveTheClock:
            engine::clock().shift(TimeSpan(ticks));
            honest.wall += ticks;
            break;
        case Act::Minimise:
            if (window == Window::InFront) window = Window::Minimised;
            break;
        case Act::Restore:
            if (window == Window::Minimised) window = Window::InFront;
            break;
        case Act::Close:
            if (window != Window::Closed) close();
            break;
        case Act::Open:
            if (window != Window::Closed) break;
            restart();
            window = Window::InFront;
            break;
        case Act::RestartTheMachine:
            if (window != Window::Closed) close();
            engine::clock().reboot();
            honest.restartTheMachine();
            break;
        }
        if (window == Window::InFront) look(step);
    }
    if (window == Window::Closed) restart();
    look({});
}

TEST_F(GameClockTest, AStartOnAClockSetBackGoesOnFromTheLastMomentOfTheRunBefore) {
    open("Scene_A1");
    engine::clock().shift(TimeSpan::fromSeconds(30));
    const DateTime lastSeen = GameClock::utcNow();
    restart();
    engine::clock().shift(-days(1));
    EXPECT_GE(GameClock::utcNow(), lastSeen);
}

TEST_F(GameClockTest, AChangeOfZoneMovesLocalTimeAlone) {
    engine::clock().simulate(start);
    engine::clock().setZone("Pacific/Pago_Pago");
    const DateTime utc = GameClock::utcNow();
    const DateTime local = GameClock::localNow();
    engine::clock().setZone("Pacific/Kiritimati");
    EXPECT_EQ(GameClock::utcNow(), utc);
    EXPECT_EQ(GameClock::localNow() - local, TimeSpan::fromHours(25));
    EXPECT_EQ(GameClock::today(), GameClock::localNow().date());
    engine::clock().setZone("UTC");
}

TEST_F(GameClockTest, AStampAheadOfTheGameCountsAsTakenNow) {
    engine::clock().simulate(start);
    const DateTime ahead = start + days(365);
    EXPECT_EQ(GameClock::since(ahead), TimeSpan());
    EXPECT_EQ(GameClock::since(start - TimeSpan::fromHours(6)), TimeSpan::fromHours(6));
}

// Games before the one clock kept the free safe's, the free chest's and the like's last use in local time.
TEST_F(GameClockTest, ALastUseThatAnOlderGameKeptInLocalTimeCountsFromWhenItWas) {
    const StoredTime lastFreeSafe{"FreeSafeOpened"};
    for (const std::string_view zone : {"Asia/Tokyo", "America/Los_Angeles"}) {
        engine::clock().simulate(start);
        engine::clock().setZone(zone);
        platform::preferences().deleteAll();
        const DateTime twoHoursAgo = engine::WallClock::localNow() - TimeSpan::fromHours(2);
        platform::preferences().setString(lastFreeSafe.key, std::to_string(twoHoursAgo.ticks()));
        restart();
        EXPECT_EQ(lastFreeSafe.elapsedSpan().totalHours(), 2) << zone;
        // Once turned into UTC, it stays so.
        restart();
        EXPECT_EQ(lastFreeSafe.elapsedSpan().totalHours(), 2) << zone << ", started again";
        // What this game writes is UTC already.
        lastFreeSafe.setToNow();
        restart();
        EXPECT_EQ(lastFreeSafe.elapsedSpan().totalHours(), 0) << zone << ", taken again";
    }
    engine::clock().setZone("UTC");
}

} // namespace
} // namespace game
