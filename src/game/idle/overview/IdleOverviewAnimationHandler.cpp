/*
 * Opens the overview on a tap and sets the button's animation from the three stage rates. The
 * stages are compared again only when the hub's total rate has changed.
 */
#include "game/idle/overview/IdleOverviewAnimationHandler.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"

namespace game {

ENGINE_COMPONENT(IdleOverviewAnimationHandler);

void IdleOverviewAnimationHandler::start() {
    onTap(this, get<engine::Button>(), [] { SceneChangeManager::LoadSceneAdditive("IdleOverviewScene"); });
}

void IdleOverviewAnimationHandler::update() {
    constexpr double farBehind = 5;
    IdleManager& hub = *IdleManager::current();
    const double rate = hub.getCurrentIdleCash();
    if (std::exchange(rateLastSeen, rate) == rate) return;

    std::array<double, 3> stages{hub.currentElevatorIdleCash, hub.currentFloorIdleCash, hub.currentBaseIdleCash};
    std::ranges::sort(stages);
    // Sorted upwards, so the slowest is compared with the middle one: 10, 60 and 80 give 50 < 60
    // and pulse, 15, 60 and 80 give 75 and do not.
    get<engine::Animator>().setBool("isActive", stages[0] * farBehind < stages[1]);
}

} // namespace game
