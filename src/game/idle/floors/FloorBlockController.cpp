#include "game/idle/floors/FloorBlockController.h"

#include "game/foundation/Foundation.h"
#include "game/idle/units/FloorIdle.h"

namespace game {

ENGINE_COMPONENT(FloorBlockController);

void FloorBlockController::start() {
    onTap(this, "UnlockWithFightButton", &FloorBlockController::OnFightButtonClicked);
}

void FloorBlockController::OnFightButtonClicked() {
    // AWAITS(FloorFightConfirmPanelController): instantiate "FloorFightConfirmPanel" under "Game_UI", and call
    // Init(object().findInParents<FloorIdle>()->thisIdle) on its controller.
}

} // namespace game
