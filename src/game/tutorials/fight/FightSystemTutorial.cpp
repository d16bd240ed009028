/*
 * Leads the player through the first fight with one static step that is polled every frame: 1
 * waits for a capo, 2 for the start, 3 for the first ability, and 4 matches no case, so nothing
 * more happens. A finished step clears its arrow, sends its reports and moves on, and the move
 * sets the arrows for the new step. The polling stops once the first business's tutorial is
 * finished. At step 3 the component stops the fight itself and must also start it again.
 */
#include "game/tutorials/fight/FightSystemTutorial.h"

#include "engine/graphics/Canvas.h"
#include "game/fight/FightManager.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/rules/Battle.h"
#include "game/fight/skillbar/AbilityProgressBarController.h"
#include "game/fight/skillbar/SkillBarEntry.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/tutorials/TutorialReports.h"
#include "game/tutorials/fight/TutorialArrows.h"
#include "game/tutorials/firstcity/Tutorial.h"

namespace game {

ENGINE_COMPONENT(FightSystemTutorial);

namespace {

constexpr int selectCapo = 1;
constexpr int startFight = 2;
constexpr int useAbility = 3;

/// Over the dimmer.
constexpr int liftedOrder = 600;

// What one finished step sends: the step for the progress report, the name with its count, and the
// attribution pair.
struct StepReport {
    TutorialStep step;
    std::string_view name;
    int count;
    std::string_view attribution;
    std::string_view attributionValue;
};

// A battle that is over counts as none, so callers need only one null check.
Battle* runningBattle() {
    Battle* battle = scripts<FightManager>().battle();
    return battle && !battle->isOver() ? battle : nullptr;
}

void report(const StepReport& done) {
    tutorialReports::progress(done.step, "FightScene");
    tutorialReports::namedStep(done.name, done.count);
    AttributionStart::sendEvent("Tutorial", done.attribution, done.attributionValue);
}

} // namespace

void FightSystemTutorial::describe(engine::Binding<FightSystemTutorial>& bind) {
    ENGINE_BIND(selectCapoTutArrow, startFightTutArrow, darkImage);
}

int FightSystemTutorial::getTutorialStep() {
    return FightSystemTutorial::fightTutorialState;
}

void FightSystemTutorial::setTutorialStep(int step) {
    FightSystemTutorial::fightTutorialState = step;
}

void FightSystemTutorial::start() {
    // No fight outlives its scene: the first fight of a game closed during it begins anew.
    if (getTutorialStep() == useAbility) setTutorialStep(startFight);
    initializeCurrentTutorialStep();
}

void FightSystemTutorial::update() {
    // Past the first business's tutorial, the first fight is long behind.
    if (!Tutorial::tutorialIsFinished(TutorialSettings::GetInt(firstSceneId))) checkIfTutorialStepIsCompleted();
}

void FightSystemTutorial::initializeCurrentTutorialStep() {
    // Both arrows are set on each call, so moving in either direction clears the one that no
    // longer fits. Step 3 and later leave both off.
    const bool isLeading = !Tutorial::tutorialIsFinished(TutorialSettings::GetInt(firstSceneId));
    selectCapoTutArrow->setActive(isLeading && getTutorialStep() == selectCapo);
    startFightTutArrow->setActive(isLeading && getTutorialStep() == startFight);
}

void FightSystemTutorial::checkIfTutorialStepIsCompleted() {
    switch (getTutorialStep()) {
    case selectCapo:
        // Returning here keeps the step, and the same question is asked in the next frame.
        if (!SelectCapoPanelController::inScene().fightIsStartable()) return;
        selectCapoTutArrow->setActive(false);
        report({TutorialStep::SelectedPlayerCapo, "selectedCapo", 8, "8", "FirstFight2"});
        setTutToNextStep();
        break;
    case startFight:
        // A squad left empty, as a game closed during the first fight opens, needs its capo before the start.
        if (!FightManager::fightActive && !SelectCapoPanelController::inScene().fightIsStartable())
            return moveTo(selectCapo);
        if (!FightManager::fightActive) return;
        startFightTutArrow->setActive(false);
        report({TutorialStep::StartedFirstFight, "startedFight", 9, "9", "FirstFight3"});
        setTutToNextStep();
        break;
    case useAbility:
        // Readiness is asked every frame, and the flag remembers that the fight is being held.
        // With 29 points and no hold, neither branch runs and the fight goes on. At 30, with a
        // usable ability, the hold begins. Once the ability is fired the points drop below 30,
        // readiness ends while the flag is still set, and that change is what completes the step.
        if (firstAbilityIsReady()) {
            holdForFirstAbility();
        } else if (canvasCompoentInstantiated) {
            releaseFirstAbility();
            report({TutorialStep::UsedFirstAbility, "usedAbility", 10, "10", "FirstFight4"});
            setTutToNextStep();
        }
        break;
    default: break;
    }
}

void FightSystemTutorial::setTutToNextStep() {
    moveTo(getTutorialStep() + 1);
}

void FightSystemTutorial::moveTo(int step) {
    // The step has to be written first, because the arrows are chosen from the stored value.
    setTutorialStep(step);
    initializeCurrentTutorialStep();
}

// The player's own capo pays exactly the lesson's points for his ability. A squad led by a dearer ability, or with
// none, would wait for a tap that cannot work, so the fight goes on until the ability can be fired.
bool FightSystemTutorial::firstAbilityIsReady() {
    Battle* battle = runningBattle();
    if (!battle || AbilityProgressBarController::abilityPoints < costOfFirstAbility) return false;
    // The button is looked up once and kept, while whether its ability can be used is asked anew
    // on each call.
    if (!abilityButton) abilityButton = scripts<FightManager>().skillBar().getFirstAbilityGameObject();
    return abilityButton && battle->squad.canUse(abilityButton->get<SkillBarEntry>().field());
}

// Called in every frame of the hold, so each line must bear repeating: the arrow is placed only
// while there is none, and the canvas is added only once. It relies on firstAbilityIsReady having
// found the button just before.
void FightSystemTutorial::holdForFirstAbility() {
    FightManager::stopFight();
    if (!instantiatedTutArrow) instantiatedTutArrow = tutorialArrows::placeArrow(*abilityButton);
    abilityButton->getOrAdd<engine::Canvas>().setSorting(engine::SortingLayer::Gui, liftedOrder);
    darkImage->setActive(true);
    canvasCompoentInstantiated = true;
}

// Undoes the hold and lets the fight run on. The canvas stays on the button with its sorting
// cleared, so the button falls back to its usual place. Clearing the flag keeps this from running
// a second time.
void FightSystemTutorial::releaseFirstAbility() {
    if (abilityButton) abilityButton->get<engine::Canvas>().clearSorting();
    if (instantiatedTutArrow) instantiatedTutArrow->setActive(false);
    darkImage->setActive(false);
    canvasCompoentInstantiated = false;
    scripts<FightManager>().startFight();
}

} // namespace game
