#include "game/foundation/time/GameClock.h"

#include "engine/base/Clock.h"
#include "engine/base/State.h"
#include "engine/base/WallClock.h"
#include "game/foundation/time/StoredTime.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

namespace game {

namespace {

using engine::DateTime;
using engine::TimeSpan;

/// The latest time the game has seen, in UTC ticks.
constexpr std::string_view latestKey = "GameClockLatest";
/// The machine's start in which the latest time was seen, as the machine names it.
constexpr std::string_view bootKey = "GameClockBoot";
/// The boot clock's reading, in ticks, when the latest time was seen.
constexpr std::string_view bootReadingKey = "GameClockBootReading";
/// Set while the game has read no save since it first wrote a latest time of its own, so that a run left before it
/// read one leaves the save's stamps to the next start.
constexpr std::string_view awaitsSavedStampKey = "GameClockAwaitsSave";
/// What an older game kept beside the latest time, read no more.
constexpr std::array<std::string_view, 2> formerKeys{"GameClockLead", "GameClockLeadUntil"};
/// The latest time is written down once it has moved on this far at the real pace, so that play does not rewrite the
/// preferences every second; leaving the game, or a wall clock moved ahead, writes it down as well. A start after a
/// crash in the same start of the machine loses nothing by it, since the boot clock has counted on meanwhile.
constexpr std::int64_t storeEvery = 60 * TimeSpan::ticksPerSecond;
/// The machine's two clocks are read one after the other, and drift apart by a little: a wall clock ahead of the boot
/// clock's count by less than this is no move worth writing down at once.
constexpr std::int64_t wallClockLeadWorthWriting = TimeSpan::ticksPerSecond;

/// No clock of the machine shows a later time than this: its wall clock counts 64-bit nanoseconds from 1970. The game
/// follows a wall clock that runs ahead however far, so a stamp up to here may be honest; one past it is damage.
const std::int64_t latestTimeAnyClockShows =
    engine::DateTime(1970, 1, 1).ticks() +
    std::numeric_limits<std::int64_t>::max() / (1'000'000'000 / TimeSpan::ticksPerSecond);

/// One look at the machine's clocks.
struct Reading {
    std::int64_t wall = 0;
    std::string boot;
    std::int64_t bootTicks = 0;
};

struct Reckoning {
    bool loaded = false;
    /// No latest time was written down before this start, so the save's own stamps may stand for it.
    bool awaitsSavedStamp = false;
    std::int64_t latest = 0;
    std::string boot;
    std::int64_t bootTicks = 0;
    std::int64_t storedLatest = 0;
};

Reckoning& reckoning = engine::state<Reckoning>();
std::mutex reckoningGuard;

void writeTicks(std::string_view key, std::int64_t ticks) {
    platform::preferences().setString(key, std::to_string(ticks));
}

void load(Reckoning& clock) {
    auto& preferences = platform::preferences();
    clock.loaded = true;
    clock.awaitsSavedStamp = !preferences.hasKey(latestKey) || preferences.hasKey(awaitsSavedStampKey);
    clock.latest = storedTicks(latestKey);
    clock.storedLatest = clock.latest;
    clock.boot = preferences.getString(bootKey);
    clock.bootTicks = storedTicks(bootReadingKey);
}

/// The latest time goes down with the boot and the boot clock's reading it was seen at, which alone make it a
/// starting point for the real time since.
void store(Reckoning& clock) {
    clock.storedLatest = clock.latest;
    writeTicks(latestKey, clock.latest);
    platform::preferences().setString(bootKey, clock.boot);
    writeTicks(bootReadingKey, clock.bootTicks);
    if (clock.awaitsSavedStamp)
        platform::preferences().setInt(awaitsSavedStampKey, 1);
    else
        platform::preferences().deleteKey(awaitsSavedStampKey);
}

Reading readMachine() {
    return {engine::WallClock::utcNow().ticks(), engine::WallClock::bootId(), engine::WallClock::bootNow().ticks()};
}

/// Where the real time since the latest time is known, the game's time has moved on by that much; otherwise it has
/// moved on by nothing that it can tell. A wall clock further on than that is followed.
std::int64_t advance(Reckoning& clock, const Reading& now) {
    // Within one boot, a boot clock that reads less than before has lost its count: it tells nothing of the time since,
    // and counts on from where it reads now.
    const bool counted = now.boot == clock.boot && now.bootTicks >= clock.bootTicks;
    const std::int64_t ranOn = counted ? clock.latest + (now.bootTicks - clock.bootTicks) : clock.latest;
    const std::int64_t game = std::max(ranOn, now.wall);
    clock.latest = game;
    clock.boot = now.boot;
    clock.bootTicks = now.bootTicks;
    // A start after a crash knows of a lead that the wall clock gave, and took back since, only from what was written.
    const bool wallClockLed = game - ranOn > wallClockLeadWorthWriting;
    if (!counted || wallClockLed || game - clock.storedLatest >= storeEvery) store(clock);
    return game;
}

/// The game's time now, with the reckoning's lock held: the machine is read under it too, so that no look goes on
/// from a reading older than one that moved the reckoning on already.
std::int64_t look() {
    if (!reckoning.loaded) load(reckoning);
    return advance(reckoning, readMachine());
}

} // namespace

DateTime GameClock::utcNow() {
    const std::scoped_lock lock(reckoningGuard);
    return DateTime(look(), DateTime::Kind::Utc);
}

DateTime GameClock::localNow() {
    const DateTime utc = utcNow();
    return DateTime((utc + engine::clock().utcOffsetAt(utc)).ticks(), DateTime::Kind::Local);
}

DateTime GameClock::today() {
    return localNow().date();
}

TimeSpan GameClock::lead() {
    return utcNow() - engine::WallClock::utcNow();
}

TimeSpan GameClock::since(DateTime stamp) {
    return std::max(utcNow() - stamp, TimeSpan());
}

void GameClock::writeDown() {
    {
        const std::scoped_lock lock(reckoningGuard);
        (void)look();
        store(reckoning);
    }
    platform::preferences().save();
}

void GameClock::takeSavedStamp(DateTime utcStamp) {
    const std::scoped_lock lock(reckoningGuard);
    (void)look();
    if (!std::exchange(reckoning.awaitsSavedStamp, false)) return;
    const std::int64_t stamp = utcStamp.ticks();
    if (stamp > reckoning.latest && stamp <= latestTimeAnyClockShows) reckoning.latest = stamp;
    store(reckoning);
}

void GameClock::forget() {
    const std::scoped_lock lock(reckoningGuard);
    for (const std::string_view key : {latestKey, bootKey, bootReadingKey, awaitsSavedStampKey})
        platform::preferences().deleteKey(key);
    for (const std::string_view key : formerKeys)
        platform::preferences().deleteKey(key);
    reckoning = Reckoning{};
}

} // namespace game
