/*
 * Times how long the first business waits at step 19 and, while its first idle is at level 1 or 2,
 * shows one arrow at a control that has not been tapped. The timer picks just the first arrow.
 * From then on taps lead: tapping a shown arrow hides it and brings up the next after a pause,
 * worker to lift to truck.
 */
#include "game/tutorials/firstcity/WorkerTutorial.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/GetAwayCar.h"
#include "game/idle/flow/Worker.h"
#include "game/idle/units/ElevatorController.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(WorkerTutorial);

namespace {

using tutorials::hide;

constexpr int hiringManagers = 19;
constexpr float secondsBeforeWorker = 20;
constexpr float secondsBeforeLift = 25;
constexpr float secondsBeforeTruck = 30;
constexpr double realSecondsToLift = 6;
constexpr double realSecondsToTruck = 7;

} // namespace

void WorkerTutorial::describe(engine::Binding<WorkerTutorial>& bind) {
    ENGINE_BIND(workerArrow, elevatorArrow, baseArrow);
    ENGINE_BIND(StartTutorial, OnWorkerArrowClicked, OnElevatorArrowClicked, OnBaseArrowClicked);
}

void WorkerTutorial::update() {
    const auto hub = IdleManager::current();
    // Without a hub the level counts as 0, which the range check below turns away.
    const int level = hub ? hub->HellIdles.front().idleLevel : 0;
    if (TutorialSettings::GetInt(firstSceneId) != hiringManagers || level < 1 || level > 2) return;

    // Taps do not reset this. If the worker is tapped at 10 s, the 20 s check is passed over and
    // the lift's arrow comes just after 25 s.
    timer += engine::clock().deltaTime();
    if (started) return;
    if (timer > secondsBeforeWorker && !Worker::wokerClicked)
        StartTutorial(0);
    else if (timer > secondsBeforeLift && !ElevatorController::elevatorClicked)
        StartTutorial(1);
    else if (timer > secondsBeforeTruck && !GetAwayCar::carClicked)
        StartTutorial(2);
}

void WorkerTutorial::StartTutorial(int state) {
    const std::array arrows{workerArrow, elevatorArrow, baseArrow};
    if (state < 0 || state >= static_cast<int>(arrows.size())) return;
    if (const auto& arrow = arrows.at(static_cast<std::size_t>(state))) arrow->setActive(true);
    started = true;
}

void WorkerTutorial::OnWorkerArrowClicked() {
    // Ordinary taps arrive here too, and without a shown arrow they must not start the chain.
    if (!workerArrow || !workerArrow->isActiveSelf()) return;
    hide(workerArrow);
    run(showAfter(realSecondsToLift, elevatorArrow));
}

void WorkerTutorial::OnElevatorArrowClicked() {
    if (!elevatorArrow || !elevatorArrow->isActiveSelf()) return;
    hide(elevatorArrow);
    run(showAfter(realSecondsToTruck, baseArrow));
}

void WorkerTutorial::OnBaseArrowClicked() {
    hide(baseArrow);
}

engine::Routine WorkerTutorial::showAfter(double realSeconds, engine::Ref<engine::Object> arrow) {
    co_await engine::realSeconds(realSeconds);
    if (arrow) arrow->setActive(true);
}

} // namespace game
