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

void BottomNavbarPanelControllerFightScene::start() {
    child("SelectCaposPanel/CapoButton").setActive(StoryQuestManager::chapterCounter >= capoButtonChapter);
    onTap(this, "SelectCaposPanel/CapoButton", &openCapoInventory);
    onTap(this, "SelectCaposPanel/InfoButton", &FightMenuPanelController::openInfoPanel);
}

void BottomNavbarPanelControllerFightScene::handleBottomNavbarState(bool abilityProgressbarActive) {
    if (const auto animator = find<engine::Animator>()) animator->setBool("DropDown", abilityProgressbarActive);
}

void BottomNavbarPanelControllerFightScene::openCapoInventory() {
    if (SceneChangeManager::IsSceneLoaded("CapoInventory")) return;

    initFromFight = true;
    SceneChangeManager::LoadSceneAdditive("CapoInventory");
    SelectCapoPanelController::inScene().resetFightScene();
}

} // namespace game
