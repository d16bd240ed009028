#pragma once

#include "engine/core/Component.h"

namespace game {

/// Tumbles in from afar and lands on its place, to the sound of the object "Plopp".
class FallIntoDestposAnimation : public engine::Component {
public:
    static void describe(engine::Binding<FallIntoDestposAnimation>& bind);

private:
    void start() override;
    engine::Routine fall();

    float duration = 3;
    engine::Vec2 initialPosition{2000, 1000};
    engine::Vec2 initialScale{3, 3};
    /// Degrees about the horizontal and the vertical axis, which the flat screen shows as a squeeze.
    engine::Vec2 initialTumble{90, 720};
    float initialRotation = 360;
};

} // namespace game
