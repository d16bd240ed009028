#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

#include "engine/Engine.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/panels/DefaultPanel.h"

namespace game {

ENGINE_COMPONENT(PanelControllerAndroidBackButtonHandler);

void PanelControllerAndroidBackButtonHandler::describe(engine::Binding<PanelControllerAndroidBackButtonHandler>& bind) {
    ENGINE_BIND(OnExitButtonClicked, closePanel);
}

PanelControllerAndroidBackButtonHandler::PanelControllerAndroidBackButtonHandler() {
    backStack().existing.emplace_back(this);
}

void PanelControllerAndroidBackButtonHandler::closePanel() {
    RemovePanelFromBackStack();
    if (const auto panel = defaultPanel()) panel->ClosePanel();
}

bool PanelControllerAndroidBackButtonHandler::isClosing() const {
    const auto panel = defaultPanel();
    return object().isDoomed() || (panel && panel->isClosing());
}

engine::Ref<DefaultPanel> PanelControllerAndroidBackButtonHandler::defaultPanel() const {
    const auto above = object().findInParents<DefaultPanel>();
    return above ? above : object().findInChildren<DefaultPanel>();
}

void PanelControllerAndroidBackButtonHandler::addPanelControllerNameAndScene() {
    backStack().push(*this);
}

void PanelControllerAndroidBackButtonHandler::RemovePanelFromBackStack() {
    backStack().remove(*this);
}

} // namespace game
