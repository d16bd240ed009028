#pragma once

#include <string_view>

namespace engine {

/// How a movement gathers and loses speed. Files write these with a small first letter.
enum class Ease {
    Linear,
    Step,
    Smooth,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the way that is done after `share` of the time: 0 at 0 and before, 1 at 1 and after.
float ease(Ease kind, float share);

/// Throws std::invalid_argument for an unknown name.
Ease parseEase(std::string_view name);

} // namespace engine
