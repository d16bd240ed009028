/*
 * Three components follow one number, the tutorial setting "PrestigeAvailable", and each reads it
 * again every frame, so a step written by one is picked up by the others without any message
 * between them. At 1 the map, the overview and the prestige's panel show their arrows, and at 2
 * only the map's second arrow is left. The map's controls move the number on and save it, and the
 * click on the prestige's panel sets it back to 0, which matches no arrow.
 */
#include "game/tutorials/features/PrestigeTutorials.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/prestige/ScenesOverviewPanelController.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(PrestigeTutorialMap);
ENGINE_COMPONENT(PrestigeTutorialSO);
ENGINE_COMPONENT(PrestigeTutorialPrestigeScene);

namespace {

using tutorials::show;

constexpr std::string_view key = "PrestigeAvailable";
constexpr int toTheBattleMap = 1;
constexpr int toTheFirstBusiness = 2;
constexpr std::string_view firstBusiness = "A1";
constexpr double secondsBeforeTutorialPanel = 5;

int leading() {
    return TutorialSettings::GetInt(key);
}

} // namespace

// The map.

void PrestigeTutorialMap::describe(engine::Binding<PrestigeTutorialMap>& bind) {
    ENGINE_BIND(TutArrow1, TutArrow2, prestigeButtonExclamationMark);
    ENGINE_BIND(progressTutorial, progressTutorialAt, YourVezazClicked, checkIfPrestigePossible);
}

void PrestigeTutorialMap::update() {
    show(TutArrow1, leading() == toTheBattleMap);
    show(TutArrow2, leading() == toTheFirstBusiness);
}

// There is no upper bound here: a step past 2 equals neither constant, so both arrows go out.
void PrestigeTutorialMap::progressTutorial() {
    TutorialSettings::SetInt(key, leading() + 1);
    TutorialSettings::Save();
}

// Two quick taps on a control bound to 1 advance once: the first moves 1 to 2, the second finds 2
// and does nothing.
void PrestigeTutorialMap::progressTutorialAt(int value) {
    if (leading() == value) progressTutorial();
}

void PrestigeTutorialMap::YourVezazClicked() {
    show(TutArrow1, false);
}

void PrestigeTutorialMap::checkIfPrestigePossible() {
    // Without an active map the mark keeps its last state, and the location is not asked for.
    if (!CityMapController::IsCityMapActive) return;
    show(prestigeButtonExclamationMark,
         GameManager::checkOnSceneIdIfPrestigePossible(CityMapController::ActivatedLocation));
}

// The overview.

void PrestigeTutorialSO::describe(engine::Binding<PrestigeTutorialSO>& bind) {
    ENGINE_BIND(PrestigeClicked);
}

void PrestigeTutorialSO::start() {
    TutArrow1 = find("TutorialArrow1");
    if (TutArrow1) onTap(this, TutArrow1->get<engine::Button>(), &PrestigeTutorialSO::PrestigeClicked);
}

void PrestigeTutorialSO::update() {
    show(TutArrow1, leading() == toTheBattleMap);
}

void PrestigeTutorialSO::PrestigeClicked() {
    if (const auto overview = find<ScenesOverviewPanelController>())
        overview->onPrestigeButtonClicked(std::string(firstBusiness));
}

// The prestige's panel.

void PrestigeTutorialPrestigeScene::describe(engine::Binding<PrestigeTutorialPrestigeScene>& bind) {
    ENGINE_BIND(TutArrow1, PrestigeClicked);
}

void PrestigeTutorialPrestigeScene::update() {
    // This only switches the arrow on; hiding it is left to the click below.
    if (leading() == toTheBattleMap) show(TutArrow1, true);
}

void PrestigeTutorialPrestigeScene::PrestigeClicked() {
    show(TutArrow1, false);
    // Without the reset to 0, the next update would still find 1 and bring the arrow back.
    TutorialSettings::SetInt(key, 0);
    TutorialSettings::Save();
    // Asked for by a panel that nothing in the game shows any more.
    after(secondsBeforeTutorialPanel, [] { TutorialSettings::SetInt("SetTutPanel", 1); });
}

} // namespace game
