/*
 * Plays a door's movements one at a time: setOpen only notes the wish, and update acts on it when
 * no movement is running.
 */
#include "game/idle/flow/DoorController.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(DoorController);

void DoorController::start() {
    frames = SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(object(), {}, true);
    frames->animationRate = 0.04f;
}

void DoorController::update() {
    // A wish that is changed and changed back during a movement causes no further one.
    if (frames->oneShotAnimationInProgress()) {
        frames->Animate(SpriteController::Direction::Idle);
    } else if (shownOpen != wantedOpen) {
        shownOpen = wantedOpen;
        frames->startOneShot(shownOpen ? 1 : -1);
    }
}

} // namespace game
