/*
 * Ties a panel to the back stack and to the DefaultPanel that animates it. The constructor
 * registers the panel, and closePanel takes it off the stack before it starts the outro. isClosing
 * combines the state of the object with that of the animation.
 */
#include "game/foundation/panels/PanelControllerBackButtonHandler.h"

#include "engine/Engine.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/panels/DefaultPanel.h"

namespace game {

ENGINE_COMPONENT(PanelControllerBackButtonHandler);

void PanelControllerBackButtonHandler::describe(engine::Binding<PanelControllerBackButtonHandler>& bind) {
    ENGINE_BIND(OnExitButtonClicked, closePanel);
}

PanelControllerBackButtonHandler::PanelControllerBackButtonHandler() {
    backStack().existing.emplace_back(this);
}

void PanelControllerBackButtonHandler::closePanel() {
    RemovePanelFromBackStack();
    if (const auto panel = defaultPanel()) panel->ClosePanel();
}

bool PanelControllerBackButtonHandler::isClosing() const {
    const auto panel = defaultPanel();
    // An object due for destruction counts as closing even when it has no DefaultPanel.
    return object().isDoomed() || (panel && panel->isClosing());
}

engine::Ref<DefaultPanel> PanelControllerBackButtonHandler::defaultPanel() const {
    // A DefaultPanel found upwards wins over one below, and the result is empty if there is
    // neither. The search runs anew at each call, so it follows changes in the tree.
    const auto above = object().findInParents<DefaultPanel>();
    return above ? above : object().findInChildren<DefaultPanel>();
}

void PanelControllerBackButtonHandler::addPanelControllerNameAndScene() {
    backStack().push(*this);
}

void PanelControllerBackButtonHandler::RemovePanelFromBackStack() {
    backStack().remove(*this);
}

} // namespace game
