/*
 * Shows one menu of uiObjects and hides the others, and lets the back key return from menus 1 to 3
 * to menu 0.
 */
#include "game/foundation/panels/UIManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace game {

ENGINE_COMPONENT(UIManager);

void UIManager::describe(engine::Binding<UIManager>& bind) {
    ENGINE_BIND(uiObjects, ChangeUI);
}

void UIManager::ChangeUI(int index) {
    // An index out of range, a negative one included, makes at throw before anything has changed.
    const auto chosen = uiObjects.at(static_cast<std::size_t>(index));
    // Until something sets it again, as start does, update ignores the back key.
    canUseBackButton = false;
    currentMenu = index;
    for (const auto& menu : uiObjects)
        menu->setActive(false);
    chosen->setActive(true);
}

void UIManager::update() {
    const bool isInSubMenu = currentMenu >= 1 && currentMenu <= 3;
    if (canUseBackButton && isInSubMenu && engine::input().wasBackPressed()) ChangeUI(0);
}

} // namespace game
