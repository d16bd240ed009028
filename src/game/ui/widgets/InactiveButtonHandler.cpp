/*
 * Turns its caller's yes or no into the look of a button, inverted: false greys it.
 */
#include "game/ui/widgets/InactiveButtonHandler.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"

namespace game {

ENGINE_COMPONENT(InactiveButtonHandler);

void InactiveButtonHandler::ShowInterceptable(bool isInterceptable) {
    get<engine::Button>().setGreyed(!isInterceptable);
}

} // namespace game
