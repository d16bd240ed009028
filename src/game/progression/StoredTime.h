#pragma once

#include <chrono>
#include <string_view>

namespace game {

/// A moment that a preference holds, as UTC ticks in decimal. One that was never set is long past.
struct StoredTime {
    std::string_view key;

    /// Negative when the clock has been set back before it.
    std::chrono::milliseconds elapsed() const;
    bool isSet() const;
    void setToNow() const;
    void clear() const;
};

} // namespace game
