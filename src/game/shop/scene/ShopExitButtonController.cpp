/*
 * Finds the exit button at the fixed path Content/Exit, for the panels that derive from this
 * class.
 */
#include "game/shop/scene/ShopExitButtonController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(ShopExitButtonController);

engine::Ref<engine::Button> ShopExitButtonController::getExitButton() {
    return get<engine::Button>("Content/Exit");
}

} // namespace game
