/*
 * Takes the position, scale and rotation the object was placed with as its goal, blends towards
 * them from the initial values, and plays the landing sound once the tween has ended.
 */
#include "game/ui/decor/FallIntoDestposAnimation.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"

#include <glm/trigonometric.hpp>

namespace game {

ENGINE_COMPONENT(FallIntoDestposAnimation);

void FallIntoDestposAnimation::describe(engine::Binding<FallIntoDestposAnimation>& bind) {
    ENGINE_BIND(duration, initialPosition, initialScale, initialTumble, initialRotation);
}

void FallIntoDestposAnimation::start() {
    runUntilDestroyed(fall());
}

engine::Routine FallIntoDestposAnimation::fall() {
    const engine::Vec2 restPosition = object().localPosition();
    const engine::Vec2 restScale = object().scale();
    const float restRotation = object().rotation();

    co_await engine::tween(duration, [&](float progress) {
        const float left = 1 - progress;
        // A turn about the horizontal axis squeezes the height, hence the swapped x and y below. A
        // tumble of 90 starts flat, as cos 90 is 0, and ends at cos 0 = 1.
        const engine::Vec2 squeeze = glm::cos(glm::radians(initialTumble * left));
        object().setLocalPosition(glm::mix(restPosition, initialPosition, left));
        object().setScale(glm::mix(restScale, initialScale, left) * engine::Vec2{squeeze.y, squeeze.x});
        object().setRotation(restRotation + initialRotation * left);
    });
    if (const auto sound = engine::findComponent<engine::AudioSource>("Plopp")) sound->play();
}

} // namespace game
