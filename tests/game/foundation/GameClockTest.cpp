#include "game/foundation/time/GameClock.h"
#include "FoundationTest.h"
#include "engine/base/WallClock.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/startup/GameRestart.h"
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
enum class Act { Wait, MoveTheClock, Minimise, Restore, Close, Kill, Open, RestartTheMachine, StartFromASave };

/// What the save holds that a first start goes on from: the game's time at its last write, none, or a damaged stamp.
enum class SavedStamp { Honest, None, Damaged };

struct Deed {
    Act act = Act::Wait;
    std::int64_t seconds = 0;
    SavedStamp stamp = SavedStamp::Honest;
};

std::string describe(const Deed& step) {
    constexpr std::array names{"wait", "move the clock",      "minimise",         "restore", "close", "kill",
                               "open", "restart the machine", "start from a save"};
    constexpr std::array stamps{"stamped when it was written", "without a stamp", "stamped 9999"};
    const std::string_view name = names.at(static_cast<std::size_t>(step.act));
    if (step.act == Act::StartFromASave)
        return fmt::format("{} {}", name, stamps.at(static_cast<std::size_t>(step.stamp)));
    return fmt::format("{} {}", name, step.seconds);
}

rc::Gen<std::int64_t> someSeconds() {
    return rc::gen::oneOf(rc::gen::inRange<std::int64_t>(1, 600), rc::gen::inRange<std::int64_t>(600, 4 * 86400));
}

rc::Gen<Deed> someStep() {
    const auto wait =
        rc::gen::construct<Deed>(rc::gen::just(Act::Wait), someSeconds(), rc::gen::just(SavedStamp::Honest));
    const auto move = rc::gen::construct<Deed>(
        rc::gen::just(Act::MoveTheClock),
        rc::gen::oneOf(someSeconds(), rc::gen::map(someSeconds(), [](std::int64_t seconds) { return -seconds; })),
        rc::gen::just(SavedStamp::Honest));
    const auto plain = rc::gen::construct<Deed>(
        rc::gen::element(Act::Minimise, Act::Restore, Act::Close, Act::Kill, Act::Open, Act::RestartTheMachine),
        rc::gen::just<std::int64_t>(0), rc::gen::just(SavedStamp::Honest));
    const auto fromASave =
        rc::gen::construct<Deed>(rc::gen::just(Act::StartFromASave), rc::gen::just<std::int64_t>(0),
                                 rc::gen::element(SavedStamp::Honest, SavedStamp::None, SavedStamp::Damaged));
    return rc::gen::weightedOneOf<Deed>({{3, wait}, {3, move}, {3, plain}, {1, fromASave}});
}

/// The honest outcome, put plainly: real time passes on an honest clock, and the game's time is that clock plus the
/// most that the wall clock was seen ahead of it, the time the player had early. A start goes on from what the game
/// last wrote down, which a kill keeps and loses the rest: where that was written in this start of the machine, from
/// the honest clock plus what was early then; where not (after a restart of the machine, or of a game on a machine
/// that names no start), from the time written, as the real time since is not known. Either way the wall clock is
/// followed where it is further on, and the difference to the honest clock holds from then on.
struct HonestTime {
    std::int64_t honest = 0;
    std::int64_t wall = 0;
    /// The game's time less the honest clock's.
    std::int64_t ahead = 0;
    /// What the game wrote down last: its time then, what was early then, and the start of the machine.
    std::int64_t written = 0;
    std::int64_t aheadWritten = 0;
    int bootWritten = 0;
    int boot = 0;

    std::int64_t game() const { return honest + ahead; }
    void wait(std::int64_t ticks) {
        honest += ticks;
        wall += ticks;
    }
    void look() { ahead = std::max(ahead, wall - honest); }
    void writeDown() {
        written = game();
        aheadWritten = ahead;
        bootWritten = boot;
    }
    void start() {
        const std::int64_t goneOn = bootWritten == boot ? honest + aheadWritten : written;
        ahead = std::max(wall, goneOn) - honest;
    }
    void startFrom(std::int64_t savedStamp) { ahead = std::max(wall, savedStamp) - honest; }
};

enum class Window { InFront, Minimised, Closed };

// The sentence of docs/foundation.md: within one start of the machine the game's time is the honest clock plus the
// time the player had early, and where the real time since is not known, the latest time that the game wrote, or the
// wall clock where that is further on; a kill loses only what was not yet written.
RC_GTEST_FIXTURE_PROP(GameClockTest, FollowsRealTimeWhateverTheWallClockDoes, ()) {
    const bool namesItsBoot = *rc::gen::weightedElement<bool>({{3, true}, {1, false}});
    const auto steps = *rc::gen::resize(40, rc::gen::container<std::vector<Deed>>(someStep()));
    RC_LOG() << (namesItsBoot ? "a machine that names its start\n" : "a machine that names no start\n");
    for (const Deed& step : steps)
        RC_LOG() << describe(step) << '\n';

    engine::clock().simulate(start);
    engine::clock().simulateBootId(namesItsBoot);
    HonestTime honest{.honest = start.ticks(), .wall = start.ticks()};
    Window window = Window::InFront;
    const auto check = [&](const Deed& step) {
        const std::int64_t game = GameClock::utcNow().ticks();
        RC_LOG() << "after " << describe(step) << " the game is " << TimeSpan(game - honest.game()).totalSeconds()
                 << " s off\n";
        RC_ASSERT(game == honest.game());
    };
    const auto look = [&](const Deed& step) {
        honest.look();
        check(step);
    };
    const auto writeDown = [&] {
        GameClock::writeDown();
        honest.writeDown();
    };
    // A kill writes nothing more; a close writes the latest time down, which is a look.
    const auto close = [&](bool kills) {
        if (window == Window::Closed) return;
        if (kills) {
            kill();
        } else {
            look({});
            writeDown();
            quit();
        }
        window = Window::Closed;
    };
    const auto open = [&] {
        restart();
        window = Window::InFront;
        // Each run is a start of its own on a machine that names none.
        if (!namesItsBoot) ++honest.boot;
    };

    GameClock::forget();
    look({});
    writeDown();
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
        case Act::Kill: close(step.act == Act::Kill); break;
        case Act::Open:
            if (window != Window::Closed) break;
            open();
            honest.start();
            check(step);
            break;
        case Act::RestartTheMachine:
            close(false);
            engine::clock().reboot();
            ++honest.boot;
            break;
        case Act::StartFromASave: {
            // A game whose preferences were lost, or that kept no latest time yet, reads a save and writes its own.
            close(false);
            open();
            const std::int64_t saved = step.stamp == SavedStamp::Honest    ? honest.written
                                       : step.stamp == SavedStamp::Damaged ? DateTime(9999, 1, 1).ticks()
                                                                           : 0;
            GameClock::forget();
            GameClock::takeSavedStamp(DateTime(saved, DateTime::Kind::Utc));
            honest.startFrom(step.stamp == SavedStamp::Damaged ? 0 : saved);
            check(step);
            writeDown();
            break;
        }
        }
        if (window == Window::InFront) look(step);
    }
    if (window == Window::Closed) {
        open();
        honest.start();
    }
    look({});
}

/// What the player does before the game is killed: real time passing, a wall clock put some seconds ahead of the game's
/// time or behind it, or a save.
struct BeforeAKill {
    enum class Act { Wait, PutTheClockAhead, PutTheClockBehind, Save } act = Act::Wait;
    std::int64_t seconds = 0;
};

rc::Gen<BeforeAKill> somethingBeforeAKill() {
    using Act = BeforeAKill::Act;
    return rc::gen::construct<BeforeAKill>(
        rc::gen::element(Act::Wait, Act::PutTheClockAhead, Act::PutTheClockBehind, Act::Save),
        rc::gen::oneOf(rc::gen::inRange<std::int64_t>(1, 60), rc::gen::inRange<std::int64_t>(60, 3600)));
}

// The sentence of docs/foundation.md: a kill loses at most the last minute of the game's time (and the second that the
// preferences wait for the disk), never a time that the wall clock showed more than a second ahead of it, nor the time
// of a save that reached the disk. A restart of the machine on a clock set back shows what reached it.
RC_GTEST_FIXTURE_PROP(GameClockTest, AKillAndARestartOfTheMachineLoseAtMostTheLastMinute, ()) {
    using Act = BeforeAKill::Act;
    const auto steps = *rc::gen::resize(10, rc::gen::container<std::vector<BeforeAKill>>(somethingBeforeAKill()));
    engine::clock().simulate(start);
    open("Scene_A1");
    engine::clock().shift(-days(1));
    // What the game showed, and what it must have written down: each step lets the preferences reach the disk.
    std::int64_t kept = 0;
    for (const BeforeAKill& step : steps) {
        const TimeSpan span = TimeSpan::fromSeconds(static_cast<double>(step.seconds));
        const DateTime game = GameClock::utcNow();
        switch (step.act) {
        case Act::Wait: engine::clock().pass(span); break;
        case Act::PutTheClockAhead:
            engine::clock().shift(game + span - engine::WallClock::utcNow());
            // The machine's two clocks drift apart by up to a second as they are read, which is not worth a write.
            if (step.seconds > 1) kept = std::max(kept, engine::WallClock::utcNow().ticks());
            break;
        case Act::PutTheClockBehind: engine::clock().shift(game - span - engine::WallClock::utcNow()); break;
        case Act::Save: SaveLoadManager::Save(); break;
        }
        constexpr std::array names{"wait", "put the clock ahead of the game by", "put the clock behind the game by",
                                   "save"};
        RC_LOG() << names.at(static_cast<std::size_t>(step.act)) << ' ' << step.seconds << " s\n";
        frames(61);
    }
    const DateTime seen = GameClock::utcNow();
    kept = std::max(kept, (seen - TimeSpan::fromSeconds(62)).ticks());
    kill();
    engine::clock().reboot();
    restart();
    const std::int64_t saved = SaveFiles::LoadFromJSon<GameSaveData>(FileType::Game).value().savedTimeTicks;
    const DateTime game = GameClock::utcNow();
    RC_LOG() << "behind the save by " << TimeSpan(saved - game.ticks()).totalSeconds() << " s, behind what was seen by "
             << (seen - game).totalSeconds() << " s\n";
    RC_ASSERT(game.ticks() >= saved);
    RC_ASSERT(game.ticks() >= kept);
    RC_ASSERT(game <= std::max(seen, engine::WallClock::utcNow()));
}

// The sentence of docs/foundation.md: a restart of the game inside its run, after a cloud restore or the settings'
// reset, goes on from the game's time, on a machine that names its start or not, whatever the wall clock did before.
RC_GTEST_FIXTURE_PROP(GameClockTest, ARestartOfTheGameInsideItsRunLosesNoTime, ()) {
    const bool namesItsBoot = *rc::gen::arbitrary<bool>();
    const auto moves = *rc::gen::resize(
        6, rc::gen::container<std::vector<std::int64_t>>(rc::gen::inRange<std::int64_t>(-86400, 86400)));
    const auto waits = *rc::gen::container<std::vector<std::int64_t>>(moves.size(), rc::gen::inRange(1, 120));
    RC_LOG() << (namesItsBoot ? "a machine that names its start\n" : "a machine that names no start\n");
    engine::clock().simulate(start);
    engine::clock().simulateBootId(namesItsBoot);
    restart();
    open("Scene_A1");
    for (std::size_t step = 0; step < moves.size(); ++step) {
        RC_LOG() << "move the clock " << moves[step] << " s, then wait " << waits[step] << " s\n";
        engine::clock().shift(TimeSpan::fromSeconds(static_cast<double>(moves[step])));
        wait(static_cast<double>(waits[step]));
    }
    const DateTime before = GameClock::utcNow();
    const TimeSpan bootBefore = engine::WallClock::bootNow();
    GameRestart::from("LogoScene");
    while (engine::findAny<GameRestart>())
        frames(1);
    const TimeSpan passed = engine::WallClock::bootNow() - bootBefore;
    const DateTime after = GameClock::utcNow();
    RC_LOG() << "the game's time went on by " << (after - before).totalSeconds() << " s in " << passed.totalSeconds()
             << " s\n";
    RC_ASSERT(after >= before + passed);
}

TEST_F(GameClockTest, AStartOnAClockSetBackGoesOnFromTheLastMomentOfTheRunBefore) {
    open("Scene_A1");
    engine::clock().shift(TimeSpan::fromSeconds(30));
    const DateTime lastSeen = GameClock::utcNow();
    restart();
    engine::clock().shift(-days(1));
    EXPECT_GE(GameClock::utcNow(), lastSeen);
}

/// A save's stamps as a game wrote them, with no latest time of the game's own beside it: an older game's, or one whose
/// preferences were lost.
void leaveASaveAlone(std::int64_t savedTimeTicks, std::int64_t savedDateTimeTicks) {
    SaveFiles::SaveJSon(FileType::Game,
                        support::gameSaveWith(fmt::format(R"({{"savedTimeTicks":{},"savedDateTimeTicks":{}}})",
                                                          savedTimeTicks, savedDateTimeTicks)));
    GameClock::forget();
}

struct FirstStart {
    std::string name;
    std::string zone;
    /// Where the machine's clock stands at the first start.
    DateTime wall;
    std::int64_t savedTimeTicks;
    std::int64_t savedDateTimeTicks;
    /// Where the game's time stands then, and after a restart.
    DateTime game;
};

TEST_F(GameClockTest, AFirstStartGoesOnFromTheSavesLastWriteWhereAClockCouldHaveShownIt) {
    const DateTime farFuture(9999, 1, 1, 0, 0, 0, DateTime::Kind::Utc);
    const DateTime flatBattery(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc);
    const TimeSpan kiritimati = TimeSpan::fromHours(14);
    const std::vector<FirstStart> starts{
        {"a damaged stamp", "UTC", start, farFuture.ticks(), farFuture.ticks(), start},
        {"a new game's offline stamp in local time", "Pacific/Kiritimati", start, start.ticks(),
         (start + kiritimati).ticks(), start},
        {"a clock whose battery went flat", "UTC", flatBattery, start.ticks(), start.ticks(), start},
        {"a clock put right", "UTC", start + days(2), start.ticks(), start.ticks(), start + days(2)},
    };
    for (const FirstStart& first : starts) {
        restart();
        engine::clock().simulate(first.wall);
        engine::clock().setZone(first.zone);
        leaveASaveAlone(first.savedTimeTicks, first.savedDateTimeTicks);
        open("Scene_A1");
        EXPECT_NEAR((GameClock::utcNow() - first.game).totalSeconds(), 0, 1) << first.name;
        restart();
        EXPECT_NEAR((GameClock::utcNow() - first.game).totalSeconds(), 0, 1) << first.name << ", started again";
    }
    engine::clock().setZone("UTC");
}

TEST_F(GameClockTest, AFirstRunLeftBeforeItReadTheSaveLeavesTheSavesStampToTheNext) {
    engine::clock().simulate(DateTime(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc));
    leaveASaveAlone(start.ticks(), start.ticks());
    // The run's first look at the clock, and the second after it in which the preferences reach the disk.
    (void)GameClock::utcNow();
    platform::preferences().save();
    kill();
    restart();
    open("Scene_A1");
    EXPECT_NEAR((GameClock::utcNow() - start).totalSeconds(), 0, 1);
}

TEST_F(GameClockTest, WithinARunTheBootClockCountsWhereTheMachineNamesNoBoot) {
    engine::clock().simulate(start);
    engine::clock().simulateBootId(false);
    (void)GameClock::utcNow();
    engine::clock().shift(-TimeSpan::fromHours(1));
    engine::clock().pass(TimeSpan::fromHours(2));
    EXPECT_EQ((GameClock::utcNow() - start).totalSeconds(), 7200);
}

TEST_F(GameClockTest, ABootClockThatWentBackCountsOnFromWhereItReads) {
    engine::clock().simulate(start);
    engine::clock().simulateBoot(1, TimeSpan::fromHours(3));
    GameClock::forget();
    (void)GameClock::utcNow();
    engine::clock().shift(-days(1));
    engine::clock().simulateBoot(1, TimeSpan::fromHours(1));
    (void)GameClock::utcNow();
    engine::clock().pass(minutes(10));
    EXPECT_EQ((GameClock::utcNow() - start).totalSeconds(), 600);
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
