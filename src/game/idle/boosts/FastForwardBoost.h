#pragma once

#include "engine/base/State.h"

#include <cstdint>

namespace game {

/// A minute in which a business runs four times as fast, and the four hours until the next. Both follow the wall clock.
class FastForwardBoost {
public:
    enum class State { Idle, Active, CoolDown };

    static constexpr double FastForwardBoostTimeInSeconds = 60;
    static constexpr double FastForwardWaitTimeInSeconds = 14400;

    /// UTC ticks, or 0. The cool-down holds in every business, and is in the game save.
    static inline auto& startWaitTimeForwardBoost = engine::state<std::int64_t>();
    /// The player has bought it for good.
    static bool isPermanent();

    std::int64_t startTicks() const { return startTimeTicks; }
    /// Takes 0 for no boost, and sets the game's speed to match.
    void setStartTicks(std::int64_t ticks);
    void start();
    /// Ends the boost or the cool-down when its time is up.
    void update();

    State state() const;
    /// Of the boost, or else of the cool-down.
    double secondsLeft() const;

private:
    std::int64_t startTimeTicks = 0;
};

} // namespace game
