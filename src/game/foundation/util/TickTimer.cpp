/*
 * Ticks when more than `tickDuration` has passed since the last tick.
 */
#include "game/foundation/util/TickTimer.h"

#include "engine/base/Clock.h"

namespace game {

TickTimer::TickTimer(float tickDuration) : tickDuration(tickDuration), lastTickTime(engine::clock().time()) {
    constexpr float stagger = 0.005f;

    // The offset is shared by all timers: with a duration of 0.02 they start 0.005, 0.01 and 0.015
    // late, then 0 again.
    offset += stagger;
    if (offset >= tickDuration) offset = 0;
    lastTickTime += offset;
}

bool TickTimer::tick() {
    const double now = engine::clock().time();
    if (now - lastTickTime <= tickDuration) return false;
    lastTickTime = now;
    return true;
}

} // namespace game
