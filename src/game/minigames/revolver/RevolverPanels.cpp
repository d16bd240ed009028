/*
 * Fills, shows and hides three pop-ups of the revolver screen: the tiles of what a spin has won,
 * the welcome with its rules, and the question asked before leaving. The first and the last work
 * through RevolverGUIController, which supplies the picture and text of each tile and carries out
 * the cash-out and the exit. The information pop-up needs nothing from it and only switches
 * between its two pages.
 */
#include "game/minigames/revolver/RevolverPanels.h"

#include "game/foundation/Foundation.h"
#include "game/minigames/revolver/RevolverGUIController.h"

namespace game {

ENGINE_COMPONENT(CongratulationsPanelController);
ENGINE_COMPONENT(InformationPanelController);
ENGINE_COMPONENT(InterruptRevolverSpinController);

void CongratulationsPanelController::describe(engine::Binding<CongratulationsPanelController>& bind) {
    ENGINE_BIND(congratulationsPanel, congratulationsPanelGrid, spinRewardPrefab, revolverGuiController,
                closeCongratulationsPanel);
}

void CongratulationsPanelController::setCongratulationPanelInfos(const engine::OrderedMap<int, SpinReward>& rewards) {
    congratulationsPanel->setActive(true);
    // Tiles are added to whatever the grid already holds. closeCongratulationsPanel empties it, so
    // a second fill without a close in between would show the old tiles beside the new ones.
    for (const auto& [round, reward] : rewards) {
        engine::Object& tile = engine::instantiate(spinRewardPrefab, congratulationsPanelGrid);
        tile.get<engine::Image>("Picture").setSprite(revolverGuiController->getSpriteForReward(round, reward));
        tile.get<engine::Text>("RewardText").setText(revolverGuiController->setDescriptionTextForReward(reward));
    }
}

void CongratulationsPanelController::closeCongratulationsPanel() {
    congratulationsPanelGrid->destroyChildren();
    congratulationsPanel->setActive(false);
}

void InformationPanelController::describe(engine::Binding<InformationPanelController>& bind) {
    ENGINE_BIND(introPanel, explantionPanel, onNextPanelButtonClicked, onQuestionMarkButtonClicked, onExitButton);
}

void InformationPanelController::showIntro() {
    introPanel->setActive(true);
    explantionPanel->setActive(false);
    object().setActive(true);
}

void InformationPanelController::onNextPanelButtonClicked() {
    explantionPanel->setActive(true);
    introPanel->setActive(false);
}

void InformationPanelController::onQuestionMarkButtonClicked() {
    introPanel->setActive(false);
    // The question mark skips the welcome and opens straight on the rules. Both pages are set
    // here, so it does not matter which one was showing last.
    explantionPanel->setActive(true);
    object().setActive(true);
}

void InformationPanelController::onExitButton() {
    introPanel->setActive(false);
    explantionPanel->setActive(false);
    object().setActive(false);
}

void InterruptRevolverSpinController::describe(engine::Binding<InterruptRevolverSpinController>& bind) {
    ENGINE_BIND(_revolverGuiController, closeThisPanel);
}

void InterruptRevolverSpinController::start() {
    onTap(this, "CashOutButton", [this] {
        // The winnings are taken before the scene is left. Closing the panel only hides it, just
        // as the other button does to go on playing.
        _revolverGuiController->cashOutRewards();
        closeThisPanel();
        _revolverGuiController->exitScene();
    });
    onTap(this, "KeepPlayingButton", &InterruptRevolverSpinController::closeThisPanel);
}

} // namespace game
