/*
 * Registers the component and binds its panel and two handlers by name.
 */
#include "game/ui/widgets/closeAnyPanel.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(closeAnyPanel);

void closeAnyPanel::describe(engine::Binding<closeAnyPanel>& bind) {
    ENGINE_BIND(SomePanel, openThisPanel, closeThisPanel);
}

} // namespace game
