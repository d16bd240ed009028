/*
 * Connects a panel's exit button to the same OnExitButtonClicked that the back key calls.
 * BackStack calls onFirstShown once per panel, so the click handler is added a single time.
 */
#include "game/foundation/panels/PanelControllerBase.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "game/foundation/scenes/SceneChangeManager.h"

namespace game {

ENGINE_COMPONENT(PanelControllerBase);

void PanelControllerBase::describe(engine::Binding<PanelControllerBase>& bind) {
    bind.inherit<PanelControllerAndroidBackButtonHandler>();
    ENGINE_BIND(exitButton, unloadScene);
}

engine::Ref<engine::Button> PanelControllerBase::getExitButton() {
    if (exitButton) return exitButton;

    for (const auto& button : object().findAllInChildren<engine::Button>(engine::Inactive::Include)) {
        // A button belongs to the nearest PanelControllerBase above it: the "ExitButton" of a
        // nested panel must close that panel, not this one.
        const bool isOfInnerPanel =
            button->object().findInParents<PanelControllerBase>()->object().life() != object().life();
        if (button->name() == "ExitButton" && !isOfInnerPanel) return button;
    }
    return nullptr;
}

void PanelControllerBase::unloadScene() {
    SceneChangeManager::UnloadScene(object().scene());
}

void PanelControllerBase::onFirstShown() {
    const auto button = getExitButton();
    if (!button) return;

    button->onClick.add(this, [this] {
        // Taps during the outro are ignored, so an override's extra work does not run twice.
        if (!isClosing()) OnExitButtonClicked();
    });
}

} // namespace game
