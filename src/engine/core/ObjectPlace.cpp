/*
 * Derives an object's size and transform from its `place` and its parent. Sizes are worked out at
 * once: `refreshSize` pushes a change down to the children and then calls the hooks. Transforms
 * are worked out late: a change only marks the object and what lies below it as stale, and
 * `toWorld` rebuilds them when next asked, parents first.
 */
#include "engine/core/Component.h"
#include "engine/core/Faults.h"

namespace engine {

void Object::setAnchors(Vec2 min, Vec2 max) {
    if (place.anchorMin == min && place.anchorMax == max) return;

    place.anchorMin = min;
    place.anchorMax = max;
    // Needed besides `refreshSize`, which stops when the size is unchanged: going from anchors 0
    // and 0.5 to 0.5 and 1 keeps the span but moves the object.
    invalidateWorld();
    refreshSize();
}

void Object::setPivot(Vec2 pivot) {
    if (std::exchange(place.pivot, pivot) != pivot) invalidateWorld();
}

void Object::setPosition(Vec2 position) {
    if (std::exchange(place.position, position) != position) invalidateWorld();
}

Vec2 Object::localPosition() const {
    return anchorPoint() + place.position;
}

void Object::setLocalPosition(Vec2 position) {
    setPosition(position - anchorPoint());
}

void Object::setWorldPosition(Vec2 position) {
    setLocalPosition(above ? above->fromWorld(position) : position);
}

void Object::setSize(Vec2 size) {
    setExtraSize(size - anchorSpan());
}

void Object::setExtraSize(Vec2 size) {
    place.extraSize = size;
    refreshSize();
}

void Object::setInsets(Insets insets) {
    const Vec2 near{insets.left, insets.bottom};
    const Vec2 far{insets.right, insets.top};
    Vec2 size = place.extraSize;
    Vec2 position = place.position;
    for (const int axis : {0, 1}) {
        if (place.anchorMin[axis] == place.anchorMax[axis]) continue;

        // Insets of 10 and 20 on anchors 0 and 1 with a pivot of 0.5 give an extra size of -30 and
        // a position of 10 - 15 = -5. In a parent 100 wide the object then reaches from 10 to 80.
        size[axis] = -(near[axis] + far[axis]);
        position[axis] = near[axis] + size[axis] * place.pivot[axis];
    }
    setExtraSize(size);
    setPosition(position);
}

void Object::setScale(Vec2 scale) {
    if (std::exchange(place.scale, scale) != scale) invalidateWorld();
}

void Object::setSquash(float factor) {
    if (std::exchange(place.squash, factor) != factor) invalidateWorld();
}

Vec2 Object::worldScale() const {
    return above ? above->worldScale() * place.scale : place.scale;
}

void Object::setRotation(float degrees) {
    if (std::exchange(place.rotation, degrees) != degrees) invalidateWorld();
}

float Object::worldRotation() const {
    return above ? above->worldRotation() + place.rotation : place.rotation;
}

const Affine& Object::toWorld() const {
    if (worldIsStale) {
        Affine local = Affine::of(localPosition(), place.rotation, place.scale);
        // The shift keeps the middle in place: with the centre at 50 and a squash of 0.9 it is 5,
        // and 5 + 0.9 * 50 is 50 again.
        if (place.squash != 1) local = local * Affine::of(rect().center() * (1 - place.squash), 0, Vec2{place.squash});
        // Asking the parent freshens it too. `invalidateWorld` stops at a stale object, so it
        // would miss a fresh one below a stale parent.
        world = above ? above->toWorld() * local : local;
        worldIsStale = false;
    }
    return world;
}

Vec2 Object::anchorSpan() const {
    return above ? above->actualSize * (place.anchorMax - place.anchorMin) : Vec2{0};
}

Vec2 Object::anchorPoint() const {
    if (!above) return Vec2{0};

    // In a parent 200 wide with its pivot at 0.5, anchors 0 and 1 and an own pivot of 0.25 give
    // 200 * (0.25 - 0.5) = -50.
    const Vec2 fraction = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
    return above->actualSize * (fraction - above->place.pivot);
}

void Object::refreshSize() {
    const Vec2 size = anchorSpan() + place.extraSize;
    if (std::exchange(actualSize, size) == size) return;

    invalidateWorld();
    // By index, since a hook may add children.
    for (int index = 0; index < childCount(); ++index)
        child(index).refreshSize();
    callLiveComponents([](Component& component) { component.onSizeChanged(); });
    if (above && activeInTree) above->callLiveComponents([](Component& component) { component.onChildResized(); });
}

void Object::callLiveComponents(void (*hook)(Component&)) {
    // By index, since a hook may add components.
    for (std::size_t index = 0; index < ownComponents.size(); ++index) { // NOLINT(modernize-loop-convert)
        Component& component = *ownComponents[index];
        if (component.isLive()) guarded(component, [&] { hook(component); });
    }
}

void Object::invalidateWorld() {
    // Whatever lies below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& next : ownChildren)
        next->invalidateWorld();
}

} // namespace engine
