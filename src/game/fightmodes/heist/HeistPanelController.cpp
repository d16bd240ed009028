/*
 * Opens the heist map with a panel of texts and buttons over it, and passes drags and the exit on
 * to the map. The map and the panel are separate objects under the same overlay, joined by the
 * reference that open hands over. start already uses that reference, so it must be set before
 * start runs.
 */
#include "game/fightmodes/heist/HeistPanelController.h"

#include "game/fightmodes/heist/Heist.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistPathPrefab.h"
#include "game/fightmodes/hub/StartFightPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/ui/effects/TemporaryPrefabController.h"

namespace game {

ENGINE_COMPONENT(HeistPanelController);

void HeistPanelController::open() {
    engine::Object& overlay = engine::getObject("GUIOverlayCanvas");
    auto& path = engine::instantiate("HeistPathPrefab", overlay).get<HeistPathPrefab>();
    engine::instantiate("HeistPanel", overlay).get<HeistPanelController>().heistPathPrefab = path;
}

void HeistPanelController::start() {
    const int point = HeistManager::currentHeistPoints;
    get<engine::Text>("BottomBar/StageText").setText(std::to_string(point + 1));
    // The car begins one point back and drives up: at point 5 it starts from 4. At point 0 the max
    // keeps it from starting at -1.
    heistPathPrefab->SetProgress(point, static_cast<float>(std::max(0, point - 1)));

    onTap(this, "BottomBar/FightButton", &HeistPanelController::onFightButtonClicked);
    onTap(this, "BottomBar/HeistShopButton", &HeistPanelController::onShopButtonClicked);
    onTap(this, "TopBar/InfoButton", &HeistPanelController::onInfoButtonClicked);
    get<engine::Button>("BottomBar/FightButton").setGreyed(HeistManager::currentHeistFinished);
}

void HeistPanelController::update() {
    get<engine::Text>("TopBar/RefreshPanel/TimeText").setText(TimeSpanToString(HeistManager::secondsUntilNextHeist()));
}

void HeistPanelController::onDrag(const engine::PointerEvent& event) {
    if (heistPathPrefab) heistPathPrefab->pan(event.delta);
}

void HeistPanelController::onFightButtonClicked() {
    // The button is greyed when the heist is finished, and a tap on it gets a message instead of a
    // fight.
    if (HeistManager::currentHeistFinished) {
        loadNotUnlockedInfoPanel();
        return;
    }
    OnExitButtonClicked();
    StartFightPanelController::open(FightModes::Heist);
}

void HeistPanelController::loadNotUnlockedInfoPanel() {
    TemporaryPrefabController::show(object(), localize("HeistCompleted"));
}

void HeistPanelController::onShopButtonClicked() {
    child("HeistShopPanel").setActive(true);
}

void HeistPanelController::onInfoButtonClicked() {
    child("InformationPanel").setActive(true);
}

void HeistPanelController::OnExitButtonClicked() {
    // The map is no child of this panel, so closing the panel alone would leave it on the screen.
    heistPathPrefab->FadeOut();
    closePanel();
}

} // namespace game
