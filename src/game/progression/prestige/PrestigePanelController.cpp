/*
 * Fills the panel for one business and starts its prestige fight. `initPrestigePanel` keeps the
 * id, which the later steps and the tap read again. The tap passes the fight its business and
 * prestige number through static fields and then loads the fight scene, so those fields must be
 * set before the load.
 */
#include "game/progression/prestige/PrestigePanelController.h"

#include "game/fight/FightManager.h"
#include "game/fight/lineups/PrestigeFightValues.h"
#include "game/fightmodes/PlacePictures.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/map/EnemyStrength.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/map/TerritoryView.h"
#include "game/progression/prestige/Prestige.h"

namespace game {

namespace {

std::string factorText(float factor) {
    return fmt::format("{}x", factor);
}

} // namespace

ENGINE_COMPONENT(PrestigePanelController);

void PrestigePanelController::initPrestigePanel(std::string_view business) {
    object().setActive(true);
    // The argument is only a view, so the panel keeps its own copy for the tap that comes later.
    sceneId = business;
    get<TerritoryView>("Territory/View").show(sceneId, true);
    get<engine::Image>("ProductionIcon").setSprite(businessPicture(sceneId));
    get<engine::Text>("Banner/ProductionName").setText(businessName(sceneId));

    const int counter = MapProgress::getPrestigeCounterForScene(sceneId);
    // At counter 5 a sixth fight is still offered. At 6 the button is disabled, and a fixed text
    // stands where the next factor would be.
    const bool hasNext = counter < Prestige::mostPrestiges;
    get<engine::Text>("PrestigeOverviewPanel/Faktor1").setText(factorText(Prestige::factorAt(sceneId, counter)));
    if (hasNext)
        FillPrestigeVariables(counter);
    else
        get<engine::Text>("PrestigeOverviewPanel/Faktor2").setText(localize("1761"));

    get<engine::Button>("FightButton").setInteractable(hasNext);
    onTap(this, "FightButton", &PrestigePanelController::onPrestigeButtonClicked);
}

void PrestigePanelController::FillPrestigeVariables(int counter) const {
    const float next = Prestige::factorAt(sceneId, counter + 1);
    get<engine::Text>("PrestigeOverviewPanel/Faktor2").setText(factorText(next));
    showEnemyStrength(object(), PrestigeFightValues::getEnemyCaposForSceneAndPrestige(sceneId, counter));
    // The factor belongs to the state after the fight, hence `counter + 1`, while the enemies
    // above are looked up by the present counter. Both statics keep their former values when there
    // is no next prestige.
    prestigeFactor = static_cast<double>(next);
    sceneName = sceneId;
}

void PrestigePanelController::update() {
    // The tap moves the setting from 3 to 4, after which this no longer turns the arrow on.
    if (TutorialSettings::GetInt("PrestigeAvailable") == 3) child("FightButton/TutArrow1").setActive(true);
}

void PrestigePanelController::onPrestigeButtonClicked() const {
    TutorialSettings::SetInt("PrestigeAvailable", 4);
    FightManager::sceneId = sceneId;
    FightManager::prestigeNumber = MapProgress::getPrestigeCounterForScene(sceneId);
    BattleMapPanelController::prestigeFight = true;
    SceneChangeManager::LoadScene("FightSystemScene");
}

} // namespace game
