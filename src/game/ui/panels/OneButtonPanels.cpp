/*
 * Registers the simple notices and binds the handlers and fields that their scenes refer to by
 * name. The kinds share one lookup of the exit button, and those with handlers of their own add a
 * describe.
 */
#include "game/ui/panels/OneButtonPanels.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "game/foundation/util/VexLogger.h"

namespace game {

// OneButtonPanel is not in this list: it serves as a base and cannot be made without a path.
ENGINE_COMPONENT(ChestOfferPanelController);
ENGINE_COMPONENT(CloseBasicPanelController);
ENGINE_COMPONENT(HighScoreClosingScript);
ENGINE_COMPONENT(ExplanationPanelController);
ENGINE_COMPONENT(NameAlreadyExistsPanelController);
ENGINE_COMPONENT(NotEnoughSkillPointsPanel);
ENGINE_COMPONENT(RacketeeringErrorPanel);
ENGINE_COMPONENT(RefreshErrorPanelController);
ENGINE_COMPONENT(RevolverTicketOfferPanel);
ENGINE_COMPONENT(UpdateInfoPanelController);
ENGINE_COMPONENT(WelcomePackPanelController);
ENGINE_COMPONENT(ShopOkPanelController);
ENGINE_COMPONENT(InfoFriendInvites);
ENGINE_COMPONENT(FriendrankingInformationController);
ENGINE_COMPONENT(PanelBackButtonCloser);

engine::Ref<engine::Button> OneButtonPanel::getExitButton() {
    const auto button = find<engine::Button>(exitPath);
    // If nothing lies at the path, the base class's choice of button is used, so a notice with a
    // different layout may still have its exit.
    return button ? button : PanelControllerBase::getExitButton();
}

void UpdateInfoPanelController::describe(engine::Binding<UpdateInfoPanelController>& bind) {
    // OneButtonPanel declares no bindings of its own, so the chain goes straight to
    // PanelControllerBase.
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(onUpgradeButtonClicked);
}

void UpdateInfoPanelController::onUpgradeButtonClicked() {
    VexLogger::Info("implement method for on upgrade button clicked");
}

void ShopOkPanelController::describe(engine::Binding<ShopOkPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(ClosePanel);
}

void InfoFriendInvites::describe(engine::Binding<InfoFriendInvites>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(openPanel, onOkButtonClicked);
}

void FriendrankingInformationController::describe(engine::Binding<FriendrankingInformationController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(openInformationPanel);
}

void PanelBackButtonCloser::describe(engine::Binding<PanelBackButtonCloser>& bind) {
    bind.inherit<PanelControllerBase>();
    // This binds a field rather than a method, and getExitButton hands out what it holds.
    ENGINE_BIND(exButton);
}

} // namespace game
