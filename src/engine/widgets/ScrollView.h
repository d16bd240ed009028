#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace engine {

/// A window on content that is larger than it, moved by dragging and by the wheel. Code may also move the content
/// itself. The viewport is the content's parent.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class Axis { Vertical, Horizontal, Both };

    static void describe(Binding<ScrollView>& bind);

    Object& content() const;
    Object& viewport() const { return *content().parent(); }
    void setAxis(Axis axis) { axes = axis; }

    /// 0 at the left and at the bottom, 1 at the right and at the top; beyond that while it is overstretched.
    Vec2 normalizedPosition() const;
    float horizontalPosition() const { return normalizedPosition().x; }
    float verticalPosition() const { return normalizedPosition().y; }
    /// These lay out first, so they are right for content that was filled in this frame.
    void setHorizontalPosition(float share) { setNormalized(0, share); }
    void setVerticalPosition(float share) { setNormalized(1, share); }
    /// Brings an object in the content as near to the middle as it can come.
    void scrollTo(const Object& target);

    /// Units a second.
    Vec2 velocity() const { return speed; }
    void setVelocity(Vec2 velocity) { speed = velocity; }
    void stopMovement() { speed = Vec2{0}; }
    bool isDragging() const { return dragging; }

    /// The content has moved, for whatever reason. Gives the normalised position.
    Event<Vec2> onValueChanged;

private:
    /// The local positions between which the content leaves no gap.
    struct Range {
        float low;
        float high;

        float clamp(float position) const { return glm::clamp(position, low, high); }
    };

    void onCreate() override;
    void onDisable() override;
    void lateUpdate() override;
    bool takesDrag(Vec2 direction) const override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool takesWheel() const override;
    void onWheel(const PointerEvent& event) override;

    void anchorContent() const;
    bool movesAlong(int axis) const;
    Range rangeOf(int axis) const;
    void moveTo(int axis, float position) const;
    void jumpTo(int axis, float position);
    void setNormalized(int axis, float share);
    void coast(int axis, float seconds);
    bool isCaught() const;

    mutable Ref<Object> scrolled;
    Axis axes = Axis::Vertical;
    float wheelStep = 160;
    /// The share of its speed that coasting content still has after a second.
    float deceleration = 0.1f;
    bool elastic = true;
    bool inertia = true;

    Vec2 speed{0};
    Vec2 lastPosition{0};
    /// From the pointer to where the content would be without any resistance.
    Vec2 grip{0};
    bool dragging = false;
};

} // namespace engine
