/*
 * Moves a content object behind a masked window by changing its local position, each axis for
 * itself. The wheel, scrollTo and the normalised setters go through jumpTo, which ends the speed
 * and clamps to rangeOf; a drag uses moveTo directly and may overshoot. Each lateUpdate lays out
 * first, then measures the speed of a drag or lets the content coast and spring back, and last
 * compares with lastPosition to report a move.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/graphics/Mask.h"
#include "engine/input/HitArea.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Binding.h"
#include "engine/widgets/Layout.h"

#include <cmath>

namespace engine {
namespace {

/// Units a second below which coasting ends.
constexpr float restingSpeed = 10;
/// How quickly, per second, the measured speed follows the finger.
constexpr float speedTracking = 20;
/// How quickly, per second, overstretched content loses its speed and returns.
constexpr float edgeBraking = 35;
// How quickly, per second, the overstretched distance itself shrinks.
constexpr float springRate = 14;
// An exponential return never quite arrives, so the last half unit is skipped.
constexpr float restingDistance = 0.5f;
/// The share of the finger's way that content follows just beyond its end.
constexpr float give = 0.55f;

/// Ever less the farther it is pulled, and never by more than the window's length.
float resisted(float pull, float window) {
    if (window <= 0) return 0;
    // In a window of 100, a pull of 10 moves content by about 5.2 and a pull of 100 by about 35.5.
    // The sign of the pull is kept.
    return std::copysign(window * (1 - 1 / (std::abs(pull) * give / window + 1)), pull);
}

} // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::describe(Binding<ScrollView>& bind) {
    bind.field("content", &ScrollView::scrolled);
    bind.field("axis", &ScrollView::axes);
    ENGINE_BIND(elastic, inertia, deceleration, wheelStep, onValueChanged);
}

Object& ScrollView::content() const {
    // A bound object comes first, then a child "Content" of the viewport or of this object, then
    // the first child. The find is kept, so the search runs only while the reference is empty.
    if (!scrolled) {
        const Ref<Object> namedViewport = find("Viewport");
        const Object& window = namedViewport ? *namedViewport : object();
        const Ref<Object> named = window.find("Content");
        scrolled = named ? *named : window.child(0);
    }
    return *scrolled;
}

void ScrollView::onCreate() {
    HitArea::ensureOn(object());
    Object& window = viewport();
    if (&window != &object() && window.size() == Vec2{0}) window.setAnchors(Vec2{0}, Vec2{1});
    window.getOrAdd<Mask>();
    anchorContent();
}

void ScrollView::anchorContent() const {
    Object& inside = content();
    // Anchors that all sit at the centre count as untouched; with others the content is left as it
    // was set up.
    const bool placedByHand = inside.anchorMin() != Vec2{0.5f} || inside.anchorMax() != Vec2{0.5f};
    if (placedByHand) return;

    const Vec2 topLeft{0, 1};
    Vec2 min = inside.anchorMin();
    Vec2 max = inside.anchorMax();
    Vec2 pivot = inside.pivot();
    for (const int axis : {0, 1}) {
        if (movesAlong(axis)) {
            // Pinned with its pivot at the left or the top, content that grows does so away from
            // that edge and its beginning stays put.
            min[axis] = max[axis] = pivot[axis] = topLeft[axis];
        } else if (inside.size()[axis] == 0) {
            min[axis] = 0;
            max[axis] = 1;
        }
    }
    inside.setAnchors(min, max);
    inside.setPivot(pivot);
}

void ScrollView::onDisable() {
    dragging = false;
    stopMovement();
}

bool ScrollView::movesAlong(int axis) const {
    // Each single-axis setting rules out the other axis, so Both passes for either.
    return axes != (axis == 0 ? Axis::Vertical : Axis::Horizontal);
}

ScrollView::Range ScrollView::rangeOf(int axis) const {
    const Object& inside = content();
    const Rect window = viewport().rect();
    const Rect extent = Affine::of(Vec2{0}, 0, inside.scale()).bounds(inside.rect());
    // Low puts the far edges together, high the near ones: a window from 0 to 100 and an extent
    // from 0 to 300 give -200 to 0. The extent includes the content's scale.
    const Range range{window.max[axis] - extent.max[axis], window.min[axis] - extent.min[axis]};
    if (range.low <= range.high) return range;

    // Content that is smaller than the window rests on the side of its pivot.
    const float rest = std::lerp(range.high, range.low, inside.pivot()[axis]);
    return {rest, rest};
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 shares{0, 1};
    for (const int axis : {0, 1}) {
        const Range range = rangeOf(axis);
        const float travel = range.high - range.low;
        // In a range from -200 to 0, position -50 gives 0.25. Without travel the defaults stand,
        // left and top.
        if (travel > 0) shares[axis] = (range.high - content().localPosition()[axis]) / travel;
    }
    return shares;
}

void ScrollView::moveTo(int axis, float position) const {
    Vec2 place = content().localPosition();
    if (std::exchange(place[axis], position) != position) content().setLocalPosition(place);
}

void ScrollView::jumpTo(int axis, float position) {
    speed[axis] = 0;
    // The speed ends even when the position is not a number and the move is dropped.
    if (!std::isnan(position)) moveTo(axis, rangeOf(axis).clamp(position));
}

void ScrollView::setNormalized(int axis, float share) {
    layOutNow();
    const Range range = rangeOf(axis);
    jumpTo(axis, std::lerp(range.high, range.low, share));
}

void ScrollView::scrollTo(const Object& target) {
    layOutNow();
    // The way from the target's centre to the window's, in viewport coordinates. Added to the
    // content's position it centres the target, as far as the clamp in jumpTo allows.
    const Vec2 way = viewport().rect().center() - viewport().fromWorld(target.worldRect().center());
    for (const int axis : {0, 1}) {
        if (movesAlong(axis)) jumpTo(axis, content().localPosition()[axis] + way[axis]);
    }
}

bool ScrollView::takesDrag(Vec2 direction) const {
    if (movesAlong(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1)) return true;

    // A drag that sets out askew still scrolls, unless something further up may want it.
    const Ref<Object> parent = object().parent();
    return !parent || !parent->findInParents<DragHandler>();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    dragging = true;
    stopMovement();
    lastPosition = content().localPosition();
    // Measured from where the pointer was before this event's step, so the step is not lost when
    // onDrag works out its position from the grip.
    PointerEvent before = event;
    before.position -= event.delta;
    grip = lastPosition - before.positionIn(viewport());
}

void ScrollView::onDrag(const PointerEvent& event) {
    // Disabling the view ends the drag, and later events of the same gesture must not move it.
    if (!dragging) return;

    const Vec2 wanted = grip + event.positionIn(viewport());
    for (const int axis : {0, 1}) {
        if (!movesAlong(axis)) continue;

        const float inside = rangeOf(axis).clamp(wanted[axis]);
        // Only the part beyond the range is resisted. Working from the fixed grip rather than
        // adding up steps lets the content return along the same path when the pointer does.
        moveTo(axis, inside + (elastic ? resisted(wanted[axis] - inside, viewport().size()[axis]) : 0));
    }
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging = false;
    // Without inertia the speed goes, but coast still brings overstretched content back.
    if (!inertia) stopMovement();
}

bool ScrollView::takesWheel() const {
    const Ref<Object> parent = object().parent();
    // A view that moves only sideways leaves the wheel to a scroll view further up, if there is
    // one.
    return movesAlong(1) || !parent || !parent->findInParents<ScrollView>();
}

void ScrollView::onWheel(const PointerEvent& event) {
    // Turning it away leads towards the top or the left.
    const int axis = movesAlong(1) ? 1 : 0;
    const float way = event.wheel * wheelStep * (axis == 1 ? -1.0f : 1.0f);
    jumpTo(axis, content().localPosition()[axis] + way);
}

bool ScrollView::isCaught() const {
    // A press on coasting content stops it, even if no drag follows.
    if (speed == Vec2{0} || !input().wasPointerPressed()) return false;

    const Ref<Object> touched = input().objectUnderPointer();
    return touched && touched->isWithin(object());
}

void ScrollView::coast(int axis, float seconds) {
    const Range range = rangeOf(axis);
    const float position = content().localPosition()[axis] + speed[axis] * seconds;
    const float inside = range.clamp(position);
    const float beyond = position - inside;
    if (beyond != 0 && !elastic) return jumpTo(axis, inside);

    // Taken to the power of the time, the loss does not depend on the frame rate: at 0.1, two half
    // seconds leave as much speed as one whole second.
    speed[axis] *= beyond == 0 ? std::pow(deceleration, seconds) : std::exp(-edgeBraking * seconds);
    if (std::abs(speed[axis]) < restingSpeed) speed[axis] = 0;

    // After 0.016 seconds about 80 percent of the overstretch is left.
    const float left = beyond * std::exp(-springRate * seconds);
    moveTo(axis, std::abs(left) < restingDistance ? inside : inside + left);
}

void ScrollView::lateUpdate() {
    // Content that has just been filled would otherwise be pulled back into its old range.
    layOutNow();
    const float seconds = clock().unscaledDeltaTime();
    if (isCaught()) stopMovement();

    if (!dragging) {
        for (const int axis : {0, 1}) {
            if (movesAlong(axis)) coast(axis, seconds);
        }
    } else if (seconds > 0) {
        const Vec2 measured = (content().localPosition() - lastPosition) / seconds;
        // A frame of 0.02 seconds moves the speed 40 percent towards the measured one, which evens
        // out jerks. The limit of 1 keeps long frames from overshooting.
        speed = glm::mix(speed, measured, std::min(1.0f, speedTracking * seconds));
    }

    const Vec2 position = content().localPosition();
    // Replaced only after the speed was measured against it, and in every frame, so that the next
    // measurement covers just one frame.
    if (std::exchange(lastPosition, position) != position) onValueChanged(normalizedPosition());
}

} // namespace engine
