/*
 * Pulls an object towards the weighted middle of its sources. lateUpdate() works out that middle
 * in world space and hands it to pullTowards(), where FollowConstraint moves the object and
 * AimConstraint turns it. Both mix from a rest value that they note on their first pull.
 */
#include "engine/animation/Constraint.h"

#include "engine/scenefile/Binding.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

ENGINE_COMPONENT(Constraint);
ENGINE_COMPONENT(FollowConstraint);
ENGINE_COMPONENT(AimConstraint);

void Constraint::describe(Binding<Constraint>& bind) {
    bind.field("source", &Constraint::setSource);
    bind.field("weight", &Constraint::ownWeight);
    ENGINE_BIND(active);
}

void Constraint::setSources(std::vector<Source> sources) {
    ownSources = std::move(sources);
}

void Constraint::addSource(Ref<Object> source, float weight) {
    ownSources.push_back({source, weight});
}

void Constraint::lateUpdate() {
    if (!active) return;

    Vec2 weightedSum{0};
    float totalWeight = 0;
    for (const Source& source : ownSources) {
        if (!source.object) continue;
        weightedSum += source.object->worldPosition() * source.weight;
        totalWeight += source.weight;
    }
    // A total of zero gives no middle to divide out, so the object stays put.
    if (totalWeight > 0) pullTowards(weightedSum / totalWeight);
}

void FollowConstraint::describe(Binding<FollowConstraint>& bind) {
    bind.inherit<Constraint>();
    bind.field("offset", &FollowConstraint::worldOffset);
}

void FollowConstraint::pullTowards(Vec2 worldPoint) {
    // Noted once, since mixing from the current position would add to the last pull and creep
    // closer each frame.
    if (!restPosition) restPosition = object().position();

    const Ref<Object> parent = object().parent();
    const Vec2 target = parent ? parent->fromWorld(worldPoint + worldOffset) : worldPoint + worldOffset;
    // What localPosition() adds to position() is taken off the target, since setPosition() sets
    // the latter.
    const Vec2 anchorPoint = object().localPosition() - object().position();
    object().setPosition(glm::mix(*restPosition, target - anchorPoint, weight()));
}

void AimConstraint::describe(Binding<AimConstraint>& bind) {
    bind.inherit<Constraint>();
    ENGINE_BIND(angle);
}

void AimConstraint::pullTowards(Vec2 worldPoint) {
    constexpr float fullTurn = 360;
    if (!restRotation) restRotation = object().rotation();

    const Ref<Object> parent = object().parent();
    const Vec2 way = (parent ? parent->fromWorld(worldPoint) : worldPoint) - object().localPosition();
    if (way == Vec2{0}) return;

    const float aimed = glm::degrees(std::atan2(way.y, way.x)) - angle;
    // The remainder turns the short way: from rest 170 to aimed -170 the gap is -340, which
    // becomes 20, so weight 0.5 gives 180.
    object().setRotation(*restRotation + std::remainder(aimed - *restRotation, fullTurn) * weight());
}

} // namespace engine
