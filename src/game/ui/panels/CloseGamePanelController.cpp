/*
 * Offers the scene two handlers, one to quit and one to close the panel.
 */
#include "game/ui/panels/CloseGamePanelController.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "game/foundation/panels/BackStack.h"

namespace game {

ENGINE_COMPONENT(CloseGamePanelController);

void CloseGamePanelController::describe(engine::Binding<CloseGamePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(closeApplication, closePanel);
}

void CloseGamePanelController::closeApplication() {
    engine::world().requestQuit();
}

// Runs whenever the panel is destroyed, whichever button was used, and empties the back stack.
void CloseGamePanelController::onDestroy() {
    backStack().clearPanelAndScenesDictionary();
}

} // namespace game
