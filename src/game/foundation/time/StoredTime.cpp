#include "game/foundation/time/StoredTime.h"

#include "engine/base/Strings.h"
#include "game/foundation/time/GameClock.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::TimeSpan::ticksPerSecond>>;

/// Games before the one clock kept these moments in local time.
constexpr std::array keptInLocalTime{"FreeSafeOpened", "FreeBulletsOpened", "FreeChestOpened",   "FreeMiniGame",
                                     "QuestReRoll",    "BigCapoOffer",      "LegendarySafeOffer"};
/// Set once the moments above are in UTC, by this game or by the first start that turned them into it.
constexpr std::string_view inUtcKey = "StoredTimesInUtc";

/// Read as UTC, a local moment would make a wait in a zone east of Greenwich start again, and one west of it end early.
void keepStoredTimesInUtc() {
    auto& preferences = platform::preferences();
    if (preferences.hasKey(inUtcKey)) return;
    for (const std::string_view key : keptInLocalTime) {
        // A moment of 0 is one that never was, and stays so.
        const std::int64_t local = storedTicks(key);
        if (local == 0) continue;
        const engine::DateTime utc = engine::DateTime(local, engine::DateTime::Kind::Local).toUtc();
        preferences.setString(key, std::to_string(std::max<std::int64_t>(utc.ticks(), 0)));
    }
    preferences.setInt(inUtcKey, 1);
}

} // namespace

std::int64_t storedTicks(std::string_view key) {
    return std::max<std::int64_t>(engine::parseInt64(platform::preferences().getString(key)).value_or(0), 0);
}

engine::TimeSpan StoredTime::elapsedSpan() const {
    keepStoredTimesInUtc();
    const std::int64_t stored = storedTicks(key);
    const engine::DateTime now = GameClock::utcNow();
    if (stored > now.ticks()) {
        setToNow();
        return {};
    }
    return now - engine::DateTime(stored);
}

std::chrono::milliseconds StoredTime::elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Ticks(elapsedSpan().ticks()));
}

bool StoredTime::isSet() const {
    keepStoredTimesInUtc();
    return platform::preferences().hasKey(key);
}

void StoredTime::setToNow() const {
    keepStoredTimesInUtc();
    platform::preferences().setString(key, std::to_string(GameClock::utcNow().ticks()));
}

void StoredTime::clear() const {
    platform::preferences().deleteKey(key);
}

} // namespace game
