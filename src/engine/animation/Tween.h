#pragma once

#include "engine/animation/Easing.h"
#include "engine/core/Routine.h"

namespace engine {

/// Calls `show` now with 0, then once a frame with the eased share of `duration` that has passed, and last with 1.
Routine tween(double duration, std::function<void(float)> show, Ease kind = Ease::Linear);
/// The same on real time, whatever the time scale.
Routine realTween(double duration, std::function<void(float)> show, Ease kind = Ease::Linear);

} // namespace engine
