/*
 * Offers the engine the object to switch and the two handlers by name.
 */
#include "game/ui/widgets/CloseAnyPanel.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(CloseAnyPanel);

void CloseAnyPanel::describe(engine::Binding<CloseAnyPanel>& bind) {
    ENGINE_BIND(SomePanel, openThisPanel, closeThisPanel);
}

} // namespace game
