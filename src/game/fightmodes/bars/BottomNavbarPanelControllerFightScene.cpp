/*
 * Wires up the squad bar's two buttons when it starts and passes the state of the fight on to its
 * animator. The capo button loads the inventory on top of this scene, and the info button hands
 * over to the menu panel.
 */
#include "game/fightmodes/bars/BottomNavbarPanelControllerFightScene.h"

#include "engine/animation/Animator.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"

namespace game {

namespace {

constexpr int capoButtonChapter = 4;

} // namespace

ENGINE_COMPONENT(BottomNavbarPanelControllerFightScene);

// Before chapter 4 both buttons stay as the scene has set them.
void BottomNavbarPanelControllerFightScene::handleInfoActivation() {
    if (StoryQuestManager::chapterCounter < capoButtonChapter) return;

    child("SelectCaposPanel/CapoButton").setActive(true);
    child("SelectCaposPanel/InfoButton").setActive(false);
}

void BottomNavbarPanelControllerFightScene::addButtonListeners() {
    engine::Button& capoButton = get<engine::Button>("SelectCaposPanel/CapoButton");
    // Drops this object's earlier listener first, so that adding it again does not make one tap
    // count twice.
    capoButton.onClick.remove(this);
    onTap(this, capoButton, &openCapoInventory);
}

void BottomNavbarPanelControllerFightScene::start() {
    handleInfoActivation();
    addButtonListeners();
    onTap(this, "SelectCaposPanel/InfoButton", &openInfoPanel);
}

void BottomNavbarPanelControllerFightScene::openInfoPanel() {
    FightMenuPanelController::openInfoPanel();
}

// Without an animator this does nothing.
void BottomNavbarPanelControllerFightScene::handleBottomNavbarState(bool abilityProgressbarActive) {
    if (const auto animator = find<engine::Animator>()) animator->setBool("DropDown", abilityProgressbarActive);
}

void BottomNavbarPanelControllerFightScene::openCapoInventory() {
    // A second tap while the inventory is loaded must not load it again or reset the fight scene.
    if (SceneChangeManager::IsSceneLoaded("CapoInventory")) return;

    initFromFight = true;
    SceneChangeManager::LoadSceneAdditive("CapoInventory");
    SelectCapoPanelController::inScene().resetFightScene();
}

} // namespace game
