/*
 * Keeps a moment as text in the preferences and measures the time since then against the UTC
 * clock.
 */
#include "game/progression/StoredTime.h"

#include <charconv>

#include "engine/base/DateTime.h"
#include "platform/files/Preferences.h"

namespace game {

namespace {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
}

std::chrono::milliseconds StoredTime::elapsed() const {
    const std::string text = platform::preferences().getString(key);
    std::int64_t ticks = 0;
    // Empty or unreadable text leaves ticks at 0, and a negative number is raised to 0 below, so
    // both count as the earliest moment.
    std::from_chars(text.data(), text.data() + text.size(), ticks);
    const Ticks span(engine::DateTime::utcNow().ticks() - std::max<std::int64_t>(ticks, 0));
    return std::chrono::duration_cast<std::chrono::milliseconds>(span);
}

bool StoredTime::isSet() const {
    return platform::preferences().hasKey(key);
}

void StoredTime::setToNow() const {
    platform::preferences().setString(key, std::to_string(engine::DateTime::utcNow().ticks()));
}

void StoredTime::clear() const {
    platform::preferences().deleteKey(key);
}

} // namespace game
