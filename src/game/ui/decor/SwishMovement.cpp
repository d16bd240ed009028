/*
 * Slides the object to the right by a fixed amount in each physics step while its x is within the
 * limit, then lets it rest until the step count sends it back.
 */
#include "game/ui/decor/SwishMovement.h"

#include "engine/Engine.h"

namespace game {

namespace {

constexpr float reachFactor = 1.5f;
constexpr float stepSeconds = 0.02f;

} // namespace

ENGINE_COMPONENT(SwishMovement);

void SwishMovement::describe(engine::Binding<SwishMovement>& bind) {
    ENGINE_BIND(moveSpeed, delay, swipeLength);
}

void SwishMovement::start() {
    startPosition = object().worldPosition();
}

void SwishMovement::physicsStep() {
    engine::Vec2 position = object().worldPosition();
    if (position.x <= swipeLength * reachFactor) position.x += moveSpeed * stepSeconds;
    // A delay of 50 jumps back on every fiftieth step; 0 holds it at the start.
    if (++nowPosition >= delay) {
        position = startPosition;
        nowPosition = 0;
    }
    object().setWorldPosition(position);
}

} // namespace game
