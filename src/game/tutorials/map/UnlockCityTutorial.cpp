#include "game/tutorials/map/UnlockCityTutorial.h"

#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/map/WorldMapController.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(UnlockCityTutorial);

namespace {

using tutorials::show;

constexpr std::string_view key = "UnlockCityTutorial";

constexpr int openChicago = 1;
constexpr int openBattleMap = 2;
constexpr int openFirstLocation = 3;

} // namespace

void UnlockCityTutorial::describe(engine::Binding<UnlockCityTutorial>& bind) {
    ENGINE_BIND(chicagoCity, battleMapButtonTransform);
}

void UnlockCityTutorial::start() {
    setUpStep();
}

void UnlockCityTutorial::nextStep() {
    TutorialSettings::SetInt(key, TutorialSettings::GetInt(key) + 1);
    setUpStep();
}

// The arrows of the first two steps stay on for the rest of the visit, so a later step, also after a restart, shows
// them too: the way into Chicago starts on the country map.
void UnlockCityTutorial::setUpStep() {
    const int step = TutorialSettings::GetInt(key);
    if (step < openChicago || step >= finished) return;

    show(chicagoCity->find("Anchor/GUI/TutArrowParent"), true);
    if (step >= openBattleMap) {
        arrowOnBattleMapButton = battleMapButtonTransform->find("TutorialArrow6");
        show(arrowOnBattleMapButton, true);
    }
    if (step == openFirstLocation) {
        arrowOnLocationButton = chicagoCity->find("BattleMap/Locations/A2/TutArrowParent");
        show(arrowOnLocationButton, true);
    }
}

void UnlockCityTutorial::update() {
    switch (TutorialSettings::GetInt(key)) {
    case openChicago:
        if (WorldMapController::activeLocation == Location::Location2) nextStep();
        break;
    case openBattleMap:
        if (chicagoCity->child("BattleMap").isActiveSelf()) nextStep();
        break;
    case openFirstLocation:
        // The flag outlives a panel that a scene switch took away.
        if (!BattleMapPanelController::battleMapPanelOpen || !engine::findObject("BattleMapPanel(Clone)")) return;
        show(arrowOnLocationButton, false);
        nextStep();
        break;
    default: break;
    }
}

} // namespace game
