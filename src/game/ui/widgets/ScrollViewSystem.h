#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace game {

/// Knows whether it is being held.
class ScrollButton : public engine::Component, public engine::PressHandler {
public:
    bool isDown = false;

private:
    void onPointerDown(const engine::PointerEvent&) override { isDown = true; }
    void onPointerUp(const engine::PointerEvent&) override { isDown = false; }
};

/// Scrolls the list on its object while one of two buttons is held.
class ScrollViewSystem : public engine::Component {
public:
    static void describe(engine::Binding<ScrollViewSystem>& bind);

private:
    void update() override;

    engine::Ref<ScrollButton> _topButton;
    engine::Ref<ScrollButton> _bottomButton;
    /// The share of the whole range in each frame.
    float scrollSpeed = 0.01f;
};

} // namespace game
