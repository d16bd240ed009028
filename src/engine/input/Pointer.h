#pragma once

#include "engine/core/Object.h"

namespace engine {

/// What the mouse, which stands in for a finger, has just done. Screen positions are screen units, y up.
struct PointerEvent {
    Vec2 position{0};
    /// On the screen, since the last event of this drag.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The pointer as the camera of the receiving object sees it.
    Vec2 worldPosition{0};
    /// Notches; positive away from the player.
    float wheel = 0;
    /// The topmost object under the pointer, apart from one that is being dropped.
    Ref<Object> under;
    Ref<Object> dragged;

    /// The pointer in the own space of `object`.
    Vec2 positionIn(const Object& object) const;
};

// A component takes pointer events by deriving from these as well. An event goes to the object that was hit or else
// to its nearest parent with a live handler of that kind, and there to every such handler. A handler whose
// `takes...` says no is passed over.

class PressHandler {
public:
    virtual bool takesPress() const { return true; }
    virtual void onPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever the pointer is by then; early when another object takes over with a drag.
    virtual void onPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual bool takesClick() const { return true; }
    /// Pressed and released on this object, with no drag between.
    virtual void onPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A drag that sets out in a direction which is refused here is offered further up.
    virtual bool takesDrag(Vec2 /*direction*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    virtual bool takesDrop() const { return true; }
    /// A drag was released over this object. Comes before the dragged object's `onEndDrag`.
    virtual void onDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual bool takesWheel() const { return true; }
    virtual void onWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// A finger cannot hover, so the pointer is inside only while it is held.
class HoverHandler {
public:
    virtual bool takesHover() const { return true; }
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

} // namespace engine
