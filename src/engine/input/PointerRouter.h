#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace engine {

/// Follows one press from beginning to end, and turns it into the events of Pointer.h.
class PointerRouter {
public:
    /// Screen units that a press may wander and still be a tap.
    static constexpr float dragThreshold = 20;

    void press(Vec2 at);
    void move(Vec2 to);
    void release();
    void cancel();
    static void turnWheel(Vec2 at, float notches);

    bool isDragging() const { return static_cast<bool>(event.dragged); }
    /// The topmost object that takes taps there, leaving out `ignored` and all below it.
    static Ref<Object> objectAt(Vec2 point, const Object* ignored = nullptr);
    static Ref<Object> tapTargetAt(Vec2 point);

private:
    void tryToBeginDrag();
    void hover(Ref<Object> inside);
    void endPress();
    void endDrag();

    PointerEvent event;
    Ref<Object> hit;
    Ref<Object> pressed;
    Ref<Object> clickCandidate;
    Ref<Object> hovered;
    bool hasDragged = false;
};

} // namespace engine
