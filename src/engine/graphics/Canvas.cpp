/*
 * Keeps a root canvas in screen space as large as the screen, and converts points between an
 * object's world space and the screen. The conversions depend on `spaceOf`, which asks the nearest
 * canvas, and that one passes the question outward to the outermost. `coverScreen` is called again
 * when the screen, the parent or the space changes, and does nothing where it does not apply.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/scenefile/Binding.h"

namespace engine {
namespace {

Ref<Canvas> canvasAbove(const Object& object) {
    // Starting at the parent keeps a canvas from finding itself, which would make `space` recurse
    // without end.
    const Ref<Object> parent = object.parent();
    return parent ? parent->findInParents<Canvas>() : nullptr;
}

Affine worldToScreenFor(const Object& object) {
    const Ref<Camera> camera = Camera::main();
    return camera && spaceOf(object) == Space::World ? camera->worldToScreen() : Affine{};
}

} // namespace

ENGINE_COMPONENT(Canvas);

void Canvas::describe(Binding<Canvas>& bind) {
    bind.inherit<Sorted>();
    bind.field("space", &Canvas::setSpace);
}

Space Canvas::space() const {
    const Ref<Canvas> outer = canvasAbove(object());
    return outer ? outer->space() : ownSpace;
}

void Canvas::setSpace(Space space) {
    // Kept on a nested canvas too, though it counts only while no canvas lies above.
    ownSpace = space;
    stage().invalidateOrder();
    coverScreen();
}

bool Canvas::isRoot() const {
    return !canvasAbove(object());
}

void Canvas::onCreate() {
    screen().resized.add(this, &Canvas::coverScreen);
}

void Canvas::onEnable() {
    coverScreen();
}

void Canvas::onParentChanged() {
    coverScreen();
}

void Canvas::coverScreen() {
    if (!isLive() || ownSpace != Space::Screen || !isRoot()) return;

    object().setSize(screen().size());
    // The position is that of the pivot: on a 1920 by 1080 screen, a pivot of 0.5 goes to (960,
    // 540).
    object().setWorldPosition(screen().size() * object().pivot());
}

Space spaceOf(const Object& object) {
    const Ref<Canvas> canvas = object.findInParents<Canvas>();
    return canvas ? canvas->space() : Space::World;
}

Vec2 toScreen(const Object& object, Vec2 worldPoint) {
    return worldToScreenFor(object).point(worldPoint);
}

Vec2 fromScreen(const Object& object, Vec2 screenPoint) {
    return worldToScreenFor(object).inverse().point(screenPoint);
}

Rect screenRectOf(const Object& object) {
    return (worldToScreenFor(object) * object.toWorld()).bounds(object.rect());
}

} // namespace engine
