/*
 * Opens the window for a tapped business and fills it with the prestige panel if the business is
 * unlocked, else with the unlock panel. Leaving it clears the flags that outlive the window, puts
 * the city map back and then closes the window.
 */
#include "game/fightmodes/battlemap/BattleMapPanelController.h"

#include "game/fightmodes/battlemap/BattleMapPrefabController.h"
#include "game/foundation/Foundation.h"
#include "game/progression/map/UnlockLocationPanelController.h"
#include "game/progression/prestige/PrestigePanelController.h"
#include "game/story/StoryQuestPanelController.h"

namespace game {

ENGINE_COMPONENT(BattleMapPanelController);

BattleMapPanelController& BattleMapPanelController::open(std::string_view sceneID, bool isUnlocked) {
    auto& panel = engine::instantiate("BattleMapPanel", engine::getObject("GUICanvas")).get<BattleMapPanelController>();
    panel.initBattleMapPanel(sceneID, isUnlocked);
    return panel;
}

void BattleMapPanelController::initBattleMapPanel(std::string_view sceneID, bool isUnlocked) {
    // Kept as a copy, because `Destroy` needs it long after the caller's view may have ended.
    sceneId = sceneID;
    if (isUnlocked)
        get<PrestigePanelController>("PanelCanvas/PrestigePanel").initPrestigePanel(sceneId);
    else
        get<UnlockLocationPanelController>("PanelCanvas/UnlockLocationPanel").openUnlockDialogPanel(sceneId);
}

void BattleMapPanelController::OnExitButtonClicked() {
    // These flags are static and would stay set after the window is gone.
    battleMapPanelOpen = false;
    StoryQuestPanelController::storyFight = false;
    // Restores the map while the window and its `sceneId` are still there.
    Destroy();
    closePanel();
}

void BattleMapPanelController::Destroy() const {
    const auto battleMap = BattleMapPrefabController::ofCity(locationOf(sceneId));
    for (const auto& part : battleMap->child("../MapCanvas/CityView").children()) {
        // Parts named after this business are left as they are; the others are switched on again.
        if (!part->name().starts_with(sceneId)) part->setActive(true);
    }
    battleMap->LoadHexagonStates();
}

} // namespace game
