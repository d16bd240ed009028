#include "game/foundation/time/StoredTime.h"

#include "engine/base/Strings.h"
#include "game/foundation/time/GameClock.h"
#include "platform/files/Preferences.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, engine::TimeSpan::ticksPerSecond>>;
}

engine::TimeSpan StoredTime::elapsedSpan() const {
    const std::int64_t stored =
        std::max<std::int64_t>(engine::parseInt64(platform::preferences().getString(key)).value_or(0), 0);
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
    return platform::preferences().hasKey(key);
}

void StoredTime::setToNow() const {
    platform::preferences().setString(key, std::to_string(GameClock::utcNow().ticks()));
}

void StoredTime::clear() const {
    platform::preferences().deleteKey(key);
}

} // namespace game
