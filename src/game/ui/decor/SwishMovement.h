#pragma once

#include "engine/core/Component.h"

namespace game {

/// A hint to swipe: it slides to the right, and jumps back.
class SwishMovement : public engine::Component {
public:
    static void describe(engine::Binding<SwishMovement>& bind);

private:
    void start() override;
    void physicsStep() override;

    float moveSpeed = 10;
    /// Physics steps until it jumps back.
    int delay = 0;
    float swipeLength = 0;
    int nowPosition = 0;
    engine::Vec2 startPosition{0};
};

} // namespace game
