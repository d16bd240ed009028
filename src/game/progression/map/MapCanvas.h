#pragma once

#include "engine/core/Component.h"
#include "engine/input/Pointer.h"
#include "game/progression/map/Viewpoint.h"

namespace game {

class MapCamera;

/// The country or one city, as an area in which the camera may move. While it holds the camera, a drag pans, a fling
/// coasts on and the wheel zooms.
class MapCanvas : public engine::Component, public engine::DragHandler, public engine::WheelHandler {
public:
    static void describe(engine::Binding<MapCanvas>& bind);

    /// The nearest viewpoint from which the screen stays within the picture and its margin.
    Viewpoint CheckPosition(Viewpoint view) const;
    Viewpoint farthestOver(engine::Vec2 place) const { return CheckPosition({place, farthest}); }
    /// Halfway between the two distances, and farther back on a screen shorter than the tallest phone's, so that it
    /// shows as much of the country from top to bottom. It keeps to the picture itself but for the margin below, under
    /// the way back to business: the rest of the margin is only there for the player to drag what lies under the
    /// buttons into view.
    Viewpoint halfwayOver(engine::Vec2 place) const;
    float farthestDistance() const { return farthest; }
    float nearestDistance() const { return nearest; }

    void takeCamera(MapCamera& camera);
    void forgetCamera();
    bool holdsCamera() const { return static_cast<bool>(_mapCamera); }

private:
    void lateUpdate() override;
    bool takesDrag(engine::Vec2 /*direction*/) const override { return holdsCamera(); }
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    bool takesWheel() const override { return holdsCamera(); }
    void onWheel(const engine::PointerEvent& event) override;

    Viewpoint keptWithin(Viewpoint view, bool withPadding) const;
    /// How far the screen may reach beyond the picture at this distance, in world units.
    engine::Vec2 paddingAt(float distance) const;
    /// The picture follows a finger that moves so far on the screen.
    void TranslateAndCheckBounds(engine::Vec2 screenDelta, float nearer = 0) const;
    engine::Routine Inertia(engine::Vec2 velocity);

    engine::Ref<engine::Object> map;
    float farthest = 200;
    float nearest = 100;
    /// How far the screen may reach beyond the picture, in world units, at those two distances.
    engine::Vec2 _paddingWide{0};
    engine::Vec2 _paddingTele{0};
    /// Keeps the camera near enough for the picture to fill even the tallest screen.
    bool fillsScreen = false;
    /// Distance for each notch of the wheel.
    float wheelStep = 1;

    engine::Ref<MapCamera> _mapCamera;
    engine::RoutineHandle coasting;
    engine::Vec2 lastStep{0};
};

} // namespace game
