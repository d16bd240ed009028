/*
 * Registers two notices with the engine; the second adds its closing and destroying methods to the
 * bindings of its base.
 */
#include "game/progression/map/MapNotices.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(CommingSoonPanelController);
ENGINE_COMPONENT(UnlockInformationController);

void UnlockInformationController::describe(engine::Binding<UnlockInformationController>& bind) {
    bind.inherit<PanelControllerAndroidBackButtonHandler>();
    ENGINE_BIND(exitButtonClicked, destroyObject);
}

} // namespace game
