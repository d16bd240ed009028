/*
 * Two separate lessons on the map, each with its step in a tutorial setting of its own. The first
 * moves only when its progress method is called, from the battle map button to the first location.
 * The second checks its step each frame: it waits for the first chapter's tasks, points at the
 * first location until the panel opens, then at the fight button until a fight starts. Closing the
 * panel before that sends it back to waiting, so the pointers come round again.
 */
#include "game/tutorials/map/MapIntroTutorial.h"

#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/map/UnlockLocationPanelController.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"

namespace game {

ENGINE_COMPONENT(MapIntroTutorial);
ENGINE_COMPONENT(BattleMapTutorial);

namespace {

using tutorials::show;

constexpr std::string_view mapKey = "MapTutorial";
constexpr std::string_view battleMapKey = "BattleMapIntro";
constexpr std::string_view fightButton = "BattleMapPanel(Clone)/PanelCanvas/UnlockLocationPanel/FightButton";

constexpr int openBattleMap = 0;
constexpr int openFirstLocation = 1;

constexpr int waitForTasks = 1;
constexpr int openPanel = 2;
constexpr int startFight = 3;
constexpr int battleMapDone = 4;

} // namespace

void MapIntroTutorial::describe(engine::Binding<MapIntroTutorial>& bind) {
    ENGINE_BIND(battleMapButtonArrow, firstLocationArrow, scenesOverviewButton, worldMapButton);
    ENGINE_BIND(ProgressTutorial, progressTutorialAt);
}

void MapIntroTutorial::start() {
    if (!TutorialSettings::HasKey(mapKey)) setUpArrows();
}

void MapIntroTutorial::setUpArrows() {
    const int step = TutorialSettings::GetInt(mapKey);
    // From step 2 on the arrows and the two buttons are left as they are.
    if (step != openBattleMap && step != openFirstLocation) return;

    show(scenesOverviewButton, false);
    show(worldMapButton, false);
    show(battleMapButtonArrow, step == openBattleMap);
    show(firstLocationArrow, step == openFirstLocation);
    tutorialReports::progress(step == openBattleMap ? TutorialStep::GameStarted : TutorialStep::BattleMapClicked,
                              "Map");
}

void MapIntroTutorial::progressTutorialAt(int step) {
    // A tap meant for another step is ignored, so it cannot skip one.
    if (TutorialSettings::GetInt(mapKey) == step) ProgressTutorial();
}

void MapIntroTutorial::ProgressTutorial() {
    switch (TutorialSettings::GetInt(mapKey)) {
    case openBattleMap:
        AttributionStart::sendEvent("Tutorial", "3", "Map1");
        // Stored before the arrows are set up, because setUpArrows reads the step again to choose
        // which one to show.
        TutorialSettings::SetInt(mapKey, openFirstLocation);
        show(battleMapButtonArrow, false);
        setUpArrows();
        break;
    case openFirstLocation:
        AttributionStart::sendEvent("Tutorial", "4", "Map2");
        // Step 2 matches no case here, which ends this lesson.
        TutorialSettings::SetInt(mapKey, openFirstLocation + 1);
        show(firstLocationArrow, false);
        tutorialReports::progress(TutorialStep::OpenFightButtonClicked, "Map");
        break;
    default: break;
    }
}

void BattleMapTutorial::describe(engine::Binding<BattleMapTutorial>& bind) {
    ENGINE_BIND(arrowOnFirstLocation, firstLocationPointer);
}

bool BattleMapTutorial::BattleMapTutorialFinished() {
    return TutorialSettings::GetInt(battleMapKey) > startFight;
}

void BattleMapTutorial::start() {
    setUpStep();
}

void BattleMapTutorial::nextStep() {
    // The new step is stored first, since setUpStep works from the setting and not from an
    // argument.
    TutorialSettings::SetInt(battleMapKey, TutorialSettings::GetInt(battleMapKey) + 1);
    setUpStep();
}

void BattleMapTutorial::setUpStep() {
    switch (TutorialSettings::GetInt(battleMapKey)) {
    case openPanel: showFirstLocationArrow(true); break;
    case startFight:
        // The step may be stored as 3 from an earlier visit while the panel is closed now, and
        // then there is no fight button to point at. Falling back to 1 lets update lead the player
        // in again.
        if (!BattleMapPanelController::battleMapPanelOpen) {
            TutorialSettings::SetInt(battleMapKey, waitForTasks);
            // This goes only one level deep, as step 1 has nothing to set up.
            return setUpStep();
        }
        // Step 3 is entered again each time the panel is closed and reopened, but the report
        // should go out once.
        if (tutorialReports::isFirstTime(TutorialStep::BattleMapOpenPanel))
            tutorialReports::progress(TutorialStep::BattleMapOpenPanel, "MapScene");
        // Hidden as it is, only its button can be found among the scenes.
        if (const auto button = engine::findObject(fightButton)) arrowOnFightButton = button->find("TutorialArrow11");
        show(arrowOnFightButton, true);
        break;
    default: break;
    }
}

void BattleMapTutorial::showFirstLocationArrow(bool shown) const {
    show(arrowOnFirstLocation, shown);
    show(firstLocationPointer, shown);
}

void BattleMapTutorial::update() {
    switch (TutorialSettings::GetInt(battleMapKey)) {
    case 0: TutorialSettings::SetInt(battleMapKey, waitForTasks); break;
    case waitForTasks:
        // Counter 0 is the first chapter. With its tasks done, step 1 becomes 2 and nextStep shows
        // the arrow at once.
        if (StoryQuestManager::AllQuestsInChapterFulfilled() && StoryQuestManager::chapterCounter == 0) nextStep();
        break;
    case openPanel:
        if (!BattleMapPanelController::battleMapPanelOpen) break;
        AttributionStart::sendEvent("Tutorial", "23", "BattleMap1");
        // Hidden before the step moves on, because the set-up for step 3 does not touch these two.
        showFirstLocationArrow(false);
        nextStep();
        break;
    case startFight:
        // Tested before the panel, so that a fight which has begun counts even if the panel is no
        // longer open.
        if (UnlockLocationPanelController::fightStarted) {
            tutorialReports::progress(TutorialStep::BattleMapStartFight, "MapScene");
            AttributionStart::sendEvent("Tutorial", "24", "BattleMap2");
            // Set directly and not through nextStep, as step 4 has nothing to show. From here
            // BattleMapTutorialFinished is true, since 4 is above 3.
            TutorialSettings::SetInt(battleMapKey, battleMapDone);
        } else if (!BattleMapPanelController::battleMapPanelOpen) {
            // With the tasks still done, the next frame goes from 1 to 2 and the first location's
            // arrow returns.
            TutorialSettings::SetInt(battleMapKey, waitForTasks);
        }
        break;
    default: break;
    }
}

} // namespace game
