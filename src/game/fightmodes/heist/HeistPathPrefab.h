#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/scenefile/FieldValue.h"

namespace game {

/// The heist's map: a road through its twenty points, and the car that drives along it.
class HeistPathPrefab : public engine::Component {
public:
    static void describe(engine::Binding<HeistPathPrefab>& bind);

    /// Puts the car, and the view, at `initialProgress` and sends it to that point. Both count points from 0.
    void SetProgress(int progressStep, float initialProgress);
    /// Moves the map as far as its edges allow.
    void pan(engine::Vec2 distance);
    /// Its clip ends in `SelfDestruct`.
    void FadeOut();
    void SelfDestruct() { object().destroy(); }

private:
    void onCreate() override;
    /// Lays the road from point to point: below, the whole of it; above, the part that the car has covered.
    void StartPath();
    void update() override;

    engine::Vec2 positionOf(int point) const;
    /// The left and right edges of the points and the room beside them, in the map's units.
    std::pair<float, float> pathSides() const;
    engine::Object& CreatePath(const engine::TemplateRef& segment, int fromPoint) const;
    void drive();
    void showProgress() const;
    void placeCar() const;
    /// The point at which the car's stretch of road begins.
    int stretch() const;

    engine::Ref<engine::Object> map;
    engine::Ref<engine::Object> roads;
    engine::Ref<engine::Object> points;
    engine::Ref<engine::Object> playerIcon;
    engine::TemplateRef pathSegmentPrefab;
    engine::TemplateRef pathProgressSegmentPrefab;
    /// Units a second, and degrees a second.
    float animSpeed = 200;
    float turnSpeed = 540;
    /// How the car sets off and stops between two points.
    engine::Curve carPosition;

    /// For each stretch, the part that the car has covered.
    std::vector<engine::Ref<engine::Object>> progressSegments;
    float Progress = 0;
    int ProgressStep = 0;
};

} // namespace game
