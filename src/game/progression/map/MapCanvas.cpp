#include "game/progression/map/MapCanvas.h"

#include "engine/Engine.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "game/progression/map/MapCamera.h"

namespace game {

namespace {

/// At the farthest distance; nearer, a fling is shorter.
constexpr float coastSeconds = 1.2f;
/// Width over height of the tallest phone screen that the country was laid out for.
constexpr float tallestAspect = 1080.0f / 2340.0f;

} // namespace

ENGINE_COMPONENT(MapCanvas);

void MapCanvas::describe(engine::Binding<MapCanvas>& bind) {
    ENGINE_BIND(map, farthest, nearest, _paddingWide, _paddingTele, fillsScreen, wheelStep);
}

Viewpoint MapCanvas::CheckPosition(Viewpoint view) const {
    return keptWithin(view, true);
}

Viewpoint MapCanvas::keptWithin(Viewpoint view, bool withPadding) const {
    const engine::Rect picture = map->worldRect();
    const engine::Vec2 screenSize = engine::screen().size();
    const engine::Vec2 filling = picture.size() / screenSize * Viewpoint::focalLength;
    const float limit = fillsScreen ? std::min({farthest, filling.x, filling.y}) : farthest;
    view.distance = std::max(std::min(view.distance, limit), nearest);

    const engine::Vec2 padding = withPadding ? paddingAt(view.distance) : engine::Vec2{0};
    const engine::Vec2 room = glm::max((picture.size() - screenSize / view.zoom()) / 2.0f + padding, 0.0f);
    view.place = glm::clamp(view.place, picture.center() - room, picture.center() + room);
    return view;
}

engine::Vec2 MapCanvas::paddingAt(float distance) const {
    const float nearness = farthest > nearest ? (farthest - distance) / (farthest - nearest) : 0;
    return glm::mix(_paddingWide, _paddingTele, nearness);
}

Viewpoint MapCanvas::halfwayOver(engine::Vec2 place) const {
    const float shortness = std::max(engine::screen().aspect() / tallestAspect, 1.0f);
    Viewpoint view = keptWithin({place, (farthest + nearest) / 2 * shortness}, false);
    // The way back to business covers the bottom of the screen: the camera stands below the city by as much as the
    // margin under the country allows, so that the cities at the bottom show their cash and income above that button.
    // Upwards it keeps to the picture.
    const Viewpoint lowered{view.place - engine::Vec2{0, paddingAt(view.distance).y}, view.distance};
    view.place.y = std::min(view.place.y, keptWithin(lowered, true).place.y);
    return view;
}

void MapCanvas::takeCamera(MapCamera& camera) {
    _mapCamera = camera;
}

void MapCanvas::forgetCamera() {
    _mapCamera = nullptr;
    coasting.stop();
}

void MapCanvas::lateUpdate() {
    // The window may have been resized.
    TranslateAndCheckBounds({0, 0});
    if (engine::input().isPointerHeld()) lastStep = engine::input().pointerDelta();
}

void MapCanvas::onDrag(const engine::PointerEvent& event) {
    coasting.stop();
    TranslateAndCheckBounds(event.delta);
}

void MapCanvas::onEndDrag(const engine::PointerEvent& /*event*/) {
    if (holdsCamera()) coasting = run(Inertia(lastStep));
}

void MapCanvas::onWheel(const engine::PointerEvent& event) {
    TranslateAndCheckBounds({0, 0}, event.wheel * wheelStep);
}

void MapCanvas::TranslateAndCheckBounds(engine::Vec2 screenDelta, float nearer) const {
    if (!holdsCamera()) return;
    const Viewpoint view = _mapCamera->viewpoint();
    _mapCamera->moveTo(CheckPosition({view.place - screenDelta / view.zoom(), view.distance - nearer}));
}

engine::Routine MapCanvas::Inertia(engine::Vec2 velocity) {
    float inertia = coastSeconds * _mapCamera->viewpoint().distance / farthest;
    while (inertia > 0) {
        TranslateAndCheckBounds(velocity * inertia * inertia);
        inertia -= static_cast<float>(engine::clock().unscaledDeltaTime());
        co_await engine::nextFrame();
    }
}

} // namespace game
