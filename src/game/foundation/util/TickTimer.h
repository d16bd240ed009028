#pragma once

#include "engine/base/State.h"

namespace game {

/// A periodic tick on game time, to be polled every frame. Timers made one after another start a little apart, which
/// spreads their work over several frames.
class TickTimer {
public:
    explicit TickTimer(float tickDuration);

    /// True at most once in each period; ticks missed in a long frame are not made up.
    bool tick();

private:
    static inline float& offset = engine::state(0.0f);

    float tickDuration;
    double lastTickTime;
};

} // namespace game
