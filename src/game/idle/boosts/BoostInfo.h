#pragma once

#include "engine/base/Record.h"

namespace game {

/// One timed boost: a stack of power-ups in the inventory, a running one, or a business's video boost "x2".
struct BoostInfo {
    std::string name{};
    int amount = 0;
    int factor = 0;
    float durationInSeconds = 0;
    /// UTC; zero while it is not running.
    std::int64_t startTimeTicksOfFirstBoost = 0;
    float totalBoostTimeInSeconds = 0;
    SAVED_FIELDS(name, amount, factor, durationInSeconds, startTimeTicksOfFirstBoost, totalBoostTimeInSeconds)

    static BoostInfo videoBoost() { return {.name = "x2", .amount = 1, .factor = 2}; }
};

} // namespace game
