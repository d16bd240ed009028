/*
 * Runs a business's tutorial as numbered steps taken from a `BusinessTutorialShape`. The stored
 * number names the step to run next: `progressTutorial` hides the shape's pieces, looks that step
 * up and passes it to `runStep`, which shows its pieces and raises the number if the step
 * advances. After such a step the number is therefore already one past what is on the screen.
 * `start` picks up from the stored number, and `update` polls for what no tap reports, such as the
 * car's arrival or the first floor's level.
 */
#include "game/tutorials/business/BusinessTutorial.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/GetAwayCar.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"

namespace game {

ENGINE_COMPONENT(BusinessTutorial);

namespace {

/// The fifth level, as the level counter starts at 0.
constexpr int fifthLevel = 4;

} // namespace

void BusinessTutorial::describe(engine::Binding<BusinessTutorial>& bind) {
    ENGINE_BIND(ActiveScene, isIntroActive, animationTime1, animationTime2, animationTime3, animationTime4);
    ENGINE_BIND(TutorialPannel, Intro1, Intro2, Intro3, Intro4, Intro5, Intro6, Don1, Don2, Don3);
    ENGINE_BIND(Tut1, Tut2, Tut3, Tut4, Tut5, Tut6, TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5);
    ENGINE_BIND(WorkerElevator, WorkerFloor, WorkerBase, Auto, ManagerSchattenElevator, ManagerSchattenBase,
                ManagerSchattenFloor, UpgradeButtonElevator, UpgradeButtonBase, UpgradeButtonFloor);
    ENGINE_BIND(UnlockFloor, SecondFloor, WellDone, WellDoneText1, WellDoneText2, Welcome);
    // The bar and the laundry spell it so.
    bind.field("TutorialPanel", &BusinessTutorial::TutorialPannel);
    ENGINE_BIND(progressTutorial, progressTutorialAtArrow);
}

BusinessTutorial::BusinessTutorial(BusinessTutorialShape shape) : form(std::move(shape)) {
    // Read from `form`, since `shape` has been moved from. `secondsOf` uses these four fields and
    // not the array, so a later change to `form.animationTimes` would have no effect.
    animationTime1 = form.animationTimes[0];
    animationTime2 = form.animationTimes[1];
    animationTime3 = form.animationTimes[2];
    animationTime4 = form.animationTimes[3];
}

// Returns the field itself, so a subclass can also assign a piece that it loads at run time.
engine::Ref<engine::Object>& BusinessTutorial::piece(Piece which) {
    using Field = engine::Ref<engine::Object> BusinessTutorial::*;
    static constexpr std::array<Field, pieceCount> fields{
        &BusinessTutorial::TutorialPannel,
        &BusinessTutorial::Intro1,
        &BusinessTutorial::Intro2,
        &BusinessTutorial::Intro3,
        &BusinessTutorial::Intro4,
        &BusinessTutorial::Intro5,
        &BusinessTutorial::Intro6,
        &BusinessTutorial::Don1,
        &BusinessTutorial::Don2,
        &BusinessTutorial::Don3,
        &BusinessTutorial::Tut1,
        &BusinessTutorial::Tut2,
        &BusinessTutorial::Tut3,
        &BusinessTutorial::Tut4,
        &BusinessTutorial::Tut5,
        &BusinessTutorial::Tut6,
        &BusinessTutorial::TutArrow1,
        &BusinessTutorial::TutArrow2,
        &BusinessTutorial::TutArrow3,
        &BusinessTutorial::TutArrow4,
        &BusinessTutorial::TutArrow5,
        &BusinessTutorial::WorkerElevator,
        &BusinessTutorial::WorkerFloor,
        &BusinessTutorial::WorkerBase,
        &BusinessTutorial::Auto,
        &BusinessTutorial::ManagerSchattenElevator,
        &BusinessTutorial::ManagerSchattenBase,
        &BusinessTutorial::ManagerSchattenFloor,
        &BusinessTutorial::UpgradeButtonElevator,
        &BusinessTutorial::UpgradeButtonBase,
        &BusinessTutorial::UpgradeButtonFloor,
        &BusinessTutorial::UnlockFloor,
        &BusinessTutorial::SecondFloor,
        &BusinessTutorial::WellDone,
        &BusinessTutorial::WellDoneText1,
        &BusinessTutorial::WellDoneText2,
        &BusinessTutorial::Welcome,
    };
    // A missing entry leaves the last one null and fails here, but two swapped entries in the
    // middle would pass, so a new piece needs the same place in both lists.
    static_assert(fields.back() == &BusinessTutorial::Welcome, "one field for each piece, in the order of Piece");
    return this->*fields.at(static_cast<std::size_t>(which));
}

void BusinessTutorial::show(const Pieces& shown) {
    for (const Piece which : shown)
        tutorials::show(piece(which), true);
}

void BusinessTutorial::hide(const Pieces& hidden) {
    for (const Piece which : hidden)
        tutorials::hide(piece(which));
}

int BusinessTutorial::currentStep() const {
    return TutorialSettings::GetInt(ActiveScene);
}

// Only moves the number on. A caller that wants the new step on the screen runs `progressTutorial`
// afterwards.
void BusinessTutorial::UpdateTutorialStatus() {
    TutorialSettings::SetInt(ActiveScene, currentStep() + 1);
    if (form.savesEachStep) TutorialSettings::Save(false);
}

int BusinessTutorial::firstFloorLevel() const {
    return IdleManager::current()->HellIdles.front().idleLevel;
}

void BusinessTutorial::sendTutorialStepFinishedEvent(TutorialStep step) const {
    tutorialReports::progress(step, ActiveScene);
}

void BusinessTutorial::start() {
    if (!prepare()) return;
    if (const auto carObject = engine::findObject("GetAwayCar")) car = carObject->find<GetAwayCar>();

    // Steps count from 1, so 0 stands for a tutorial that has not begun.
    const bool firstEntry = currentStep() == 0;
    if (firstEntry) TutorialSettings::SetInt(ActiveScene, isIntroActive == 1 ? 1 : form.noIntroStep);
    // With `FirstEntryOnly` a return to the business draws no step here, but the checks in
    // `update` still go by the stored number.
    if (firstEntry || form.startUp == BusinessTutorialShape::StartUp::EveryEntry) progressTutorial();
    for (const InvokeElement& mark : form.marks)
        LoadTutorialWhen(mark.minimumCashMoney, mark.activeTutorialValue, mark.sceneAvailable, mark.sceneAddendum);
}

void BusinessTutorial::progressTutorial() {
    // A page that was still to come belongs to the step that is left now.
    pending.stop();
    // Because each step begins with these pieces hidden, its entry lists just what it shows, and a
    // chained step leaves none of them behind for the next.
    hide(form.hidden);
    if (form.secondFloorWhenUnlocked)
        tutorials::show(SecondFloor, IdleManager::current()->HellIdles.at(1).unlocked);
    else
        tutorials::hide(SecondFloor);

    const int number = currentStep();
    // A number with neither an entry nor `otherSteps` stays as it is, since `runStep` is what
    // advances it.
    if (const auto found = form.steps.find(number); found != form.steps.end())
        runStep(number, found->second);
    else if (form.otherSteps)
        runStep(number, *form.otherSteps);
}

void BusinessTutorial::progressTutorialAtArrow(int arrow) {
    const std::array arrows{TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5};
    // Arrows count from 1 and the array from 0, so 0 or 6 is ignored here before it can reach
    // `at`.
    if (arrow < 1 || arrow > static_cast<int>(arrows.size())) return;
    const auto& shown = arrows.at(static_cast<std::size_t>(arrow - 1));
    if (shown && shown->isActiveSelf()) progressTutorial();
}

void BusinessTutorial::runStep(int number, const BusinessStep& step) {
    show(step.shows);
    if (step.later) showLater(*step.later);
    if (step.reported) sendTutorialStepFinishedEvent(*step.reported);
    onStep(number);
    // Has to come before the chain, or the first chained call would run this same step again. Step
    // 2 with five chains stores 3, then runs 3, 4, 5, 6 and 7, and leaves 8 if each of them
    // advances.
    if (step.advances) UpdateTutorialStatus();
    for (int chained = 0; chained < step.chains; ++chained)
        progressTutorial();
}

double BusinessTutorial::secondsOf(const BusinessStep::Later& later) const {
    const std::array times{animationTime1, animationTime2, animationTime3, animationTime4};
    // Number 2 reads index 1, which is `animationTime2`; a number above 4 would make `at` throw.
    if (later.animationTime < 1) return later.seconds;
    return times.at(static_cast<std::size_t>(later.animationTime - 1));
}

void BusinessTutorial::showLater(const BusinessStep::Later& later) {
    // The handle is kept so that the next `progressTutorial` can stop a page still to come. The
    // list is copied into the callback, which runs after this call has returned.
    pending = after(secondsOf(later), [this, shows = later.shows] { show(shows); });
}

void BusinessTutorial::update() {
    // Read once for the whole frame: if the level check moves the tutorial on, `watch` still gets
    // the number from before.
    const int current = currentStep();
    for (const auto& held : form.heldBack) {
        // Both ends of the range count. This runs before the level check, so pieces shown by a
        // step that starts there are not hidden by the range of the step before.
        if (current >= held.from && current <= held.to) hide(held.hidden);
    }
    watchTheCar(current);

    const bool sceneReady = !form.levelWaitsForLoadedScene || SaveLoadManager::SceneLoaded();
    // In this order the floor's level is read only at the level step, and only once the scene is
    // ready.
    if (current == form.levelStep && sceneReady && firstFloorLevel() >= fifthLevel) {
        // Raising the number first makes `progressTutorial` run the step after the wait, and ends
        // this condition for the next frame. With a `levelStep` of 15, step 16 runs.
        UpdateTutorialStatus();
        progressTutorial();
    }
    watch(current);
}

void BusinessTutorial::watchTheCar(int current) {
    // Asked on each frame of the waiting step, so a car that was home before the step was reached
    // counts as well. If `start` found no car, the page is not shown from here.
    if (!form.carAtHome || current != form.carAtHome->step || !car) return;
    // Nothing hides the page when the car leaves again.
    if (car->GetAwayCarIsInHomePosition()) show(form.carAtHome->shows);
}

} // namespace game
