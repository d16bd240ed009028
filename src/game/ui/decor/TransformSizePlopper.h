#pragma once

#include "engine/core/Component.h"

namespace game {

/// Grows from a dot to its size each time it is shown.
class TransformSizePlopper : public engine::Component {
public:
    static void describe(engine::Binding<TransformSizePlopper>& bind);

private:
    void onCreate() override;
    void onEnable() override;
    engine::Routine plop();
    engine::Routine scaleTo(float target, float speed);

    /// Above 1 it overshoots.
    float maxScaleFactor = 1;
    int numCycles = 1;
    /// In rest scales a second.
    float changeSizeSpeed = 3;
    engine::Vec2 orgScale{1};
    float factor = 1;
};

} // namespace game
