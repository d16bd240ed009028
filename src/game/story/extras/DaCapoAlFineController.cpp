/*
 * Hooks up its button on creation; a tap clicks, hides this object and then leaves the actual
 * reset to ResetButtonHandler.
 */
#include "game/story/extras/DaCapoAlFineController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/cloud/ResetButtonHandler.h"

namespace game {

ENGINE_COMPONENT(DaCapoAlFineController);

void DaCapoAlFineController::onCreate() {
    onTap(this, "Button", &DaCapoAlFineController::OnResetButtonClicked);
}

void DaCapoAlFineController::OnResetButtonClicked() {
    playSound("click");
    object().setActive(false);
    ResetButtonHandler::Reset();
}

} // namespace game
