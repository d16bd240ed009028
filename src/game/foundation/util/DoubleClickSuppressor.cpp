#include "game/foundation/util/DoubleClickSuppressor.h"

#include "engine/base/Clock.h"

namespace game {

bool DoubleClickSuppressor::suppress() {
    // A hair under a quarter second, which a sum of frame times may miss by a rounding error.
    constexpr double leastGap = 0.25 - 1e-6;

    const double now = engine::clock().unscaledTime();
    if (now - lastTime < leastGap) return true;
    lastTime = now;
    return false;
}

} // namespace game
