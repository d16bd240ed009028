#pragma once

#include "engine/core/Component.h"

namespace game {

/// Follows only a share of its parent's movement, and so seems far away.
class ParallaxPositioner : public engine::Component {
public:
    static void describe(engine::Binding<ParallaxPositioner>& bind);

private:
    void start() override;
    void lateUpdate() override;

    float ParallaxFactor = 0.5f;
    engine::Vec2 startPosition{0};
    engine::Vec2 parentStartPosition{0};
};

} // namespace game
