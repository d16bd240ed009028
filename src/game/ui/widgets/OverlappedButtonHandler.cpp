/*
 * Stands in for a covered button by calling that button's click handler itself.
 */
#include "game/ui/widgets/OverlappedButtonHandler.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/widgets/Button.h"

namespace game {

ENGINE_COMPONENT(OverlappedButtonHandler);

void OverlappedButtonHandler::describe(engine::Binding<OverlappedButtonHandler>& bind) {
    ENGINE_BIND(hiddenButton, Click);
}

void OverlappedButtonHandler::Click() {
    // Without an object the tap is dropped silently; an object that has no button is logged
    // instead.
    if (!hiddenButton) return;

    if (const auto button = hiddenButton->find<engine::Button>()) {
        button->onClick();
    } else {
        engine::log::error("OverlappedButtonHandler: no Button found in " + hiddenButton->name());
    }
}

} // namespace game
