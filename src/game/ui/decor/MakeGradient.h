#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace game {

/// A run from one colour to another, which fades out on the way.
class MakeGradient : public engine::Component {
public:
    static void describe(engine::Binding<MakeGradient>& bind);

    /// `share` is from 0 to 1.
    engine::Color gradient(float share) const { return engine::mix(StartColor, EndColor, share).withAlpha(1 - share); }

private:
    engine::Color StartColor;
    engine::Color EndColor;
};

} // namespace game
