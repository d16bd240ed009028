/*
 * Opens the fight confirmation for the floor above this object in the hierarchy when its button is
 * tapped.
 */
#include "game/idle/floors/FloorBlockController.h"

#include "game/fightmodes/floors/FloorFightConfirmPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/idle/units/FloorIdle.h"

namespace game {

ENGINE_COMPONENT(FloorBlockController);

void FloorBlockController::start() {
    onTap(this, "UnlockWithFightButton", &FloorBlockController::OnFightButtonClicked);
}

void FloorBlockController::OnFightButtonClicked() {
    engine::Object& panel = engine::instantiate("FloorFightConfirmPanel", engine::getObject("Game_UI"));
    // This object must sit beneath a `FloorIdle`, as the id is read straight from the lookup's
    // result.
    panel.get<FloorFightConfirmPanelController>().Init(object().findInParents<FloorIdle>()->thisIdle);
}

} // namespace game
