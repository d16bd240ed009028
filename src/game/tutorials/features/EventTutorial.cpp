/*
 * Runs the event tutorial as a state machine over a saved step. `progressTutorial` shows what
 * belongs to the current step and in most cases saves the next one at once, so the stored step is
 * usually one ahead of the screen. Steps that wait for something other than a tap are polled in
 * `update`, which looks at the car, the first floor's level and the cash. Visibility goes through
 * `showOnly`, which hides every listed hint that a step doesn't name.
 */
#include "game/tutorials/features/EventTutorial.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/flow/GetAwayCar.h"
#include "game/tutorials/ShownIfThere.h"
#include "game/tutorials/TutorialReports.h"

namespace game {

ENGINE_COMPONENT(EventTutorial);

namespace {

using tutorials::show;

/// The step that the update looks at for the second floor, whatever `ActiveScene` says.
constexpr std::string_view eventKey = "Event";
constexpr std::string_view reportedScene = "B1";
constexpr std::string_view firstBusiness = "A1";
/// The event's own greeting, which the event introduction puts over the business on the first visits.
constexpr std::string_view greetingBubble = "Canvas/Game_UI/CharacterSpeechBubble(Clone)";

// Step 7 clears the screen and moves on to 8, so a start without the intro joins the same path
// that follows the pages.
constexpr int stepWithoutIntro = 7;
constexpr int lastIntroPage = 7;
constexpr int waitForCar = 8;
constexpr int levelTheFloor = 15;
constexpr int lastStepWithoutSecondFloor = 15;
constexpr int waitForPrestige = 20;

/// The first floor's level counter, which starts at 0.
constexpr int levelCounterForTheWholeScreen = 4;
constexpr double cashForTheFirstPrestige = 2.33e22;

IdleManager& hub() {
    return *IdleManager::current();
}

// A business without scene info counts as never prestiged.
bool firstBusinessNeverPrestiged() {
    const SceneInfo* business = GameManager::getSceneInfo(firstBusiness);
    return !business || business->PrestigeCounter == 0;
}

} // namespace

void EventTutorial::describe(engine::Binding<EventTutorial>& bind) {
    ENGINE_BIND(WorkerElevator, WorkerFloor, ManagerSchattenElevator, ManagerSchattenBase, ManagerSchattenFloor);
    ENGINE_BIND(UpgradeButtonElevator, UpgradeButtonBase, UpgradeButtonFloor, UnlockFloor, SecondFloor, TutorialPanel);
    ENGINE_BIND(Intro1, Intro2, Intro3, Intro4, Intro5, Intro6, Don1, Don2, Don3);
    ENGINE_BIND(Tut1, Tut2, Tut3, Tut4, Tut5, Tut6, TutArrow1, TutArrow2, TutArrow3, TutArrow4, TutArrow5);
    ENGINE_BIND(WellDone, WellDoneText1, WellDoneText2, lessons, getAwayCar, ActiveScene, isIntroActive);
    ENGINE_BIND(animationTime1, animationTime2, animationTime3, animationTime4);
    ENGINE_BIND(progressTutorial, progressTutorialAt);
}

int EventTutorial::step() const {
    return TutorialSettings::GetInt(ActiveScene);
}

// Saves the next step but leaves the screen as it is; callers that want the new step shown call
// `progressTutorial` afterwards.
void EventTutorial::UpdateTutorialStatus() {
    TutorialSettings::SetInt(ActiveScene, step() + 1);
    TutorialSettings::Save();
}

void EventTutorial::start() {
    // Only a tutorial that has not begun gets a first step; a saved one is continued.
    if (step() == 0) {
        TutorialSettings::SetInt(ActiveScene, isIntroActive == 1 ? 1 : stepWithoutIntro);
        TutorialSettings::Save();
    }
    progressTutorial();
}

void EventTutorial::progressTutorialAt(int atStep) {
    if (step() == atStep) progressTutorial();
}

// The working parts of the screen without pages, words or arrows. The set holds the addresses of
// the fields, so `showOnly` can match them by identity.
EventTutorial::Shown EventTutorial::units() const {
    return {&WorkerElevator,      &WorkerFloor,          &ManagerSchattenElevator,
            &ManagerSchattenBase, &ManagerSchattenFloor, &UpgradeButtonElevator,
            &UpgradeButtonBase,   &UpgradeButtonFloor,   &UnlockFloor,
            &SecondFloor};
}

// Nothing that stays on is switched off on the way: a worker in the middle of his round keeps going.
void EventTutorial::showOnly(const Shown& shown) const {
    // A hint missing from this list would never be switched by a step, so a new field has to be
    // added here as well. `SecondFloor` is left out because it has a rule of its own below.
    for (const engine::Ref<engine::Object>* hint : {&WorkerElevator,
                                                    &WorkerFloor,
                                                    &ManagerSchattenElevator,
                                                    &ManagerSchattenBase,
                                                    &ManagerSchattenFloor,
                                                    &UpgradeButtonElevator,
                                                    &UpgradeButtonBase,
                                                    &UpgradeButtonFloor,
                                                    &UnlockFloor,
                                                    &TutorialPanel,
                                                    &Intro1,
                                                    &Intro2,
                                                    &Intro3,
                                                    &Intro4,
                                                    &Intro5,
                                                    &Intro6,
                                                    &Don1,
                                                    &Don2,
                                                    &Don3,
                                                    &Tut1,
                                                    &Tut2,
                                                    &Tut3,
                                                    &Tut4,
                                                    &Tut5,
                                                    &Tut6,
                                                    &TutArrow1,
                                                    &TutArrow2,
                                                    &TutArrow3,
                                                    &TutArrow4,
                                                    &TutArrow5,
                                                    &WellDone,
                                                    &WellDoneText1,
                                                    &WellDoneText2})
        show(*hint, shown.contains(hint));
    // Once unlocked, the second floor stays visible even in steps that don't name it, though
    // `update` can still hide it early in the event.
    show(SecondFloor, shown.contains(&SecondFloor) || hub().HellIdles.at(1).unlocked);
}

void EventTutorial::sayLater(double seconds, const engine::Ref<engine::Object>* don,
                             const engine::Ref<engine::Object>* words) {
    // The pointers are read only when the delay is over, so they must point to fields of this
    // component and not to a caller's local variables.
    after(seconds, [this, don, words] {
        show(TutorialPanel, true);
        show(*don, true);
        show(*words, true);
    });
}

void EventTutorial::progressTutorial() {
    const int current = step();
    switch (current) {
    case 1: showOnly({&TutorialPanel, &Intro1}); break;
    case 2:
        showOnly({&TutorialPanel, &Intro2});
        // Saves step 3, and the loop then runs steps 3 to 7, each of which saves the next. It ends
        // at 8 with the screen cleared by step 7. The return below keeps the step from being
        // raised once more.
        UpdateTutorialStatus();
        // The remaining pages are passed over at once.
        while (step() > 2 && step() <= lastIntroPage)
            progressTutorial();
        return;
    case 3: showOnly({&TutorialPanel, &Intro3}); break;
    case 4: showOnly({&TutorialPanel, &Intro4}); break;
    case 5: showOnly({&TutorialPanel, &Intro5}); break;
    case 6: showOnly({&TutorialPanel, &Intro6}); break;
    case 7: showOnly({}); break;
    case 8: showOnly({&TutArrow1}); break;
    // The step becomes 10 right away, while the words follow only after `animationTime2`, 6
    // seconds by default.
    case 9:
        showOnly({});
        tutorialReports::progress(TutorialStep::CarClicked, reportedScene);
        sayLater(animationTime2, &Don1, &Tut2);
        break;
    case 10: showOnly({&WorkerElevator, &TutArrow2}); break;
    case 11:
        // Parts brought in by earlier steps have to be named again in each later one, or
        // `showOnly` would switch them off.
        showOnly({&WorkerElevator});
        tutorialReports::progress(TutorialStep::ElevatorClicked, reportedScene);
        sayLater(animationTime3, &Don2, &Tut3);
        break;
    case 12: showOnly({&TutArrow3, &WorkerElevator, &WorkerFloor}); break;
    case 13:
        showOnly({&WorkerElevator, &WorkerFloor});
        tutorialReports::progress(TutorialStep::FloorWorkerClicked, reportedScene);
        sayLater(animationTime4, &Don3, &Tut5);
        break;
    case 14: showOnly({&TutArrow4, &WorkerElevator, &WorkerFloor, &UpgradeButtonFloor}); break;
    case levelTheFloor:
        showOnly({&Don2, &WellDone, &WellDoneText2, &WorkerElevator, &WorkerFloor, &UpgradeButtonFloor});
        // Returns without saving a new step: 15 lasts until `update` finds the first floor's level
        // high enough.
        return;
    // From here the whole set of working parts is on, and the Don's words are added for this step
    // alone.
    case 16: {
        Shown shown = units();
        shown.insert({&TutorialPanel, &Don3, &Tut4});
        showOnly(shown);
        tutorialReports::progress(TutorialStep::UpgradeToLvl5, reportedScene);
        hub().floorStack().SetUnlockPanelStatus();
        break;
    }
    case 17:
        showOnly(units());
        tutorialReports::progress(TutorialStep::HireManagers, reportedScene);
        // The step stays at 17, so another call shows and reports the same again; moving on takes
        // a change of the stored step from elsewhere.
        return;
    case 18: showOnly(units()); break;
    case 19: {
        Shown shown = units();
        shown.insert(&TutArrow5);
        showOnly(shown);
        break;
    }
    case waitForPrestige:
        showOnly(units());
        tutorialReports::progress(TutorialStep::TutorialSkipped, reportedScene);
        // Holds at 20 as well, until the cash check in `update` moves it on.
        return;
    // Takes in the finished step, 21, and any value without a case: the full screen, with the step
    // left alone.
    default: showOnly(units()); return;
    }
    // Reached by the cases that break. Those that return either wait for a condition or have
    // already moved the step themselves.
    UpdateTutorialStatus();
}

void EventTutorial::update() {
    // One speaker at a time: the greeting goes with a tap, and the page under it shows then.
    show(lessons, !engine::findObject(greetingBubble));
    // Runs on every update and so overrules `showOnly`: up to step 15 the second floor and its
    // manager's shadow stay hidden, even if that floor is unlocked. From 16 on nothing is forced
    // here.
    if (TutorialSettings::GetInt(eventKey) <= lastStepWithoutSecondFloor) {
        show(SecondFloor, false);
        show(ManagerSchattenFloor, false);
    }
    switch (step()) {
    case waitForPrestige:
        // Needs both enough cash and a first business that has never been prestiged. The step is
        // raised to 21 before the screen is refreshed; otherwise case 20 would run and report
        // again. Leaving 20 also ends this check, so the preference is set once.
        if (GameManager::getCashMoney() > IdleNumber(cashForTheFirstPrestige) && firstBusinessNeverPrestiged()) {
            TutorialSettings::SetInt("PrestigeAvailable", 1);
            UpdateTutorialStatus();
            progressTutorial();
        }
        break;
    case levelTheFloor:
        // The counter starts at 0, so 4 is the fifth level: at 3 the tutorial still waits, at 4 it
        // goes to step 16 and shows the full screen.
        if (hub().HellIdles.front().idleLevel >= levelCounterForTheWholeScreen) {
            UpdateTutorialStatus();
            progressTutorial();
        }
        break;
    case waitForCar:
        // Repeated on every update while the step is 8 and the car is home. The next
        // `progressTutorial` hides the words, shows the first arrow and saves 9, which ends the
        // repetition.
        if (getAwayCar && getAwayCar->GetAwayCarIsInHomePosition()) {
            show(TutorialPanel, true);
            show(Don1, true);
            show(Tut1, true);
        }
        break;
    default: break;
    }
}

} // namespace game
