/*
 * Computes the place anew in each late update from two positions taken at the start, so no error
 * builds up.
 */
#include "game/ui/decor/ParallaxPositioner.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(ParallaxPositioner);

void ParallaxPositioner::describe(engine::Binding<ParallaxPositioner>& bind) {
    ENGINE_BIND(ParallaxFactor);
}

void ParallaxPositioner::start() {
    startPosition = object().worldPosition();
    parentStartPosition = object().parent()->worldPosition();
}

void ParallaxPositioner::lateUpdate() {
    const engine::Vec2 parentMoved = object().parent()->worldPosition() - parentStartPosition;
    // At a factor of 0.5, a parent that has moved 100 moves this object 50.
    object().setWorldPosition(startPosition + parentMoved * ParallaxFactor);
}

} // namespace game
