#pragma once

#include "engine/core/Component.h"

namespace game {

/// Bobs down, back, up and back, on real time.
class ImageBouncer : public engine::Component {
public:
    static void describe(engine::Binding<ImageBouncer>& bind);

private:
    void start() override;
    void update() override;

    int bounceHeight = 16;
    /// Each of the four moves counts as one.
    float bouncesPerSecond = 2;
    float movesMade = 0;
    float orgPosY = 0;
};

} // namespace game
