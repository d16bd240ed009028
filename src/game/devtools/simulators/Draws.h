#pragma once

#include "engine/base/Random.h"

namespace game {

/// A percentage from 0 to 100, both included, as the simulators draw them.
inline double drawPercent() {
    constexpr int steps = 100000;
    return engine::random().range(0, steps + 1) * 100.0 / steps;
}

} // namespace game
