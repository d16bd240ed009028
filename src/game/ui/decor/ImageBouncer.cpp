/*
 * Moves the object's height in a triangular wave around the y it had at the start.
 */
#include "game/ui/decor/ImageBouncer.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"

namespace game {

ENGINE_COMPONENT(ImageBouncer);

void ImageBouncer::describe(engine::Binding<ImageBouncer>& bind) {
    ENGINE_BIND(bounceHeight, bouncesPerSecond);
}

void ImageBouncer::start() {
    orgPosY = object().position().y;
}

void ImageBouncer::update() {
    // After 0, 1, 2 and 3 moves the height is 0, -1, 0 and 1.
    const float height = 1 - engine::pingPong(movesMade + 1, 2);
    object().setY(orgPosY + height * static_cast<float>(bounceHeight));
    movesMade = engine::repeat(movesMade + engine::clock().unscaledDeltaTime() * bouncesPerSecond, 4);
}

} // namespace game
