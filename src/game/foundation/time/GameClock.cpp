#include "game/foundation/time/GameClock.h"

#include "engine/base/Clock.h"
#include "engine/base/State.h"
#include "engine/base/WallClock.h"
#include "game/foundation/time/StoredTime.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

namespace game {

namespace {

using engine::DateTime;
using engine::TimeSpan;

/// The latest time the game has seen, in UTC ticks.
constexpr std::string_view latestKey = "GameClockLatest";
/// What the game adds to the machine's clock while that stands behind, in ticks.
constexpr std::string_view leadKey = "GameClockLead";
/// The machine's reading, in UTC ticks, from which on the lead is dropped: where it was found behind.
constexpr std::string_view leadUntilKey = "GameClockLeadUntil";
/// The latest time is written down once it has moved on this far, so that play does not rewrite the preferences
/// every second; leaving the game writes it down as well. Only a start after a crash, on a machine's clock set back
/// since, resumes up to this much early.
constexpr std::int64_t storeEvery = 60 * TimeSpan::ticksPerSecond;

struct Reckoning {
    bool loaded = false;
    std::int64_t latest = 0;
    std::int64_t lead = 0;
    std::int64_t leadUntil = 0;
    std::int64_t storedLatest = 0;
};

Reckoning& reckoning = engine::state<Reckoning>();
std::mutex reckoningGuard;

void writeTicks(std::string_view key, std::int64_t ticks) {
    platform::preferences().setString(key, std::to_string(ticks));
}

void load(Reckoning& clock) {
    clock.loaded = true;
    clock.latest = storedTicks(latestKey);
    clock.storedLatest = clock.latest;
    clock.lead = storedTicks(leadKey);
    clock.leadUntil = storedTicks(leadUntilKey);
}

void storeLead(const Reckoning& clock) {
    writeTicks(leadKey, clock.lead);
    writeTicks(leadUntilKey, clock.leadUntil);
}

/// Moves the reckoning on to the machine's present reading and gives the game's time.
std::int64_t advance(Reckoning& clock, std::int64_t machine) {
    if (clock.lead > 0 && machine >= clock.leadUntil) {
        clock.lead = 0;
        clock.leadUntil = 0;
        storeLead(clock);
    }
    std::int64_t game = machine + clock.lead;
    if (game < clock.latest) {
        clock.lead = clock.latest - machine;
        clock.leadUntil = clock.latest;
        storeLead(clock);
        game = clock.latest;
    }
    clock.latest = game;
    if (game - clock.storedLatest >= storeEvery) {
        clock.storedLatest = game;
        writeTicks(latestKey, game);
    }
    return game;
}

} // namespace

DateTime GameClock::utcNow() {
    const std::int64_t machine = engine::WallClock::utcNow().ticks();
    const std::scoped_lock lock(reckoningGuard);
    if (!reckoning.loaded) load(reckoning);
    return DateTime(advance(reckoning, machine), DateTime::Kind::Utc);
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
    (void)utcNow();
    const std::scoped_lock lock(reckoningGuard);
    reckoning.storedLatest = reckoning.latest;
    writeTicks(latestKey, reckoning.latest);
}

void GameClock::forget() {
    const std::scoped_lock lock(reckoningGuard);
    for (const std::string_view key : {latestKey, leadKey, leadUntilKey})
        platform::preferences().deleteKey(key);
    reckoning = Reckoning{};
}

} // namespace game
