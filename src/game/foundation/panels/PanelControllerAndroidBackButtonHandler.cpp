#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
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
    // The back stack asks this of every panel several times a frame, and a panel without one of its own would be
    // searched through to its last child each time. The answer holds while the tree that the panel stands in stays as
    // it is, whatever changes in the others: a fight behind the hub's menu changes its own tree every frame.
    const std::uint64_t treeChanged = object().root().lastChangeWithin();
    if (panelFoundFor != treeChanged) {
        const auto above = object().findInParents<DefaultPanel>();
        foundPanel = above ? above : object().findInChildren<DefaultPanel>();
        panelFoundFor = treeChanged;
    }
    return foundPanel;
}

void PanelControllerAndroidBackButtonHandler::addPanelControllerNameAndScene() {
    backStack().push(*this);
}

void PanelControllerAndroidBackButtonHandler::RemovePanelFromBackStack() {
    backStack().remove(*this);
}

} // namespace game
