#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/base/DateTime.h"

namespace game {

/// The UTC ticks that a preference holds in decimal, as every moment and reckoning of the game's clock is kept: 0 for
/// one never set, or that holds no such number.
std::int64_t storedTicks(std::string_view key);

/// A moment of the game's clock that a preference holds, as UTC ticks in decimal. One that was never set is long past.
struct StoredTime {
    std::string_view key;

    /// Never less than nothing. A moment ahead of the game's clock, which an older game wrote while the machine's clock
    /// ran ahead, is taken as made when the game finds it so: a wait that counts from it lasts its length from then.
    std::chrono::milliseconds elapsed() const;
    engine::TimeSpan elapsedSpan() const;
    bool isSet() const;
    void setToNow() const;
    void clear() const;
};

} // namespace game
