/*
 * Supplies the elevator's share of a production unit: its saved state, its rules and its own
 * formulas for rate and riding time. The number of unlocked floors enters these formulas, so
 * opening a floor lengthens the round trip and lowers the throughput even at the same level.
 */
#include "game/idle/units/ElevatorController.h"

#include "engine/Engine.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/Lift.h"
#include "game/idle/values/ElevatorRules.h"
#include "game/story/QuestReport.h"

namespace game {

using enum IdleTypeIds;

ENGINE_COMPONENT(ElevatorController);

void ElevatorController::describe(engine::Binding<ElevatorController>& bind) {
    bind.inherit<IdleBase>();
    ENGINE_BIND(cabin);
}

ElevatorIdleProps& ElevatorController::getIdleManagerIdle() const {
    return IdleManager::current()->elevatorIdle;
}

double ElevatorController::throughput(int level) {
    const double load = getIdleValue(CAPACITY, level);
    const int floorsPassed = 2 * IdleManager::current()->calcNumUnlockerdFloors() + 2;
    // A full load is charged for twice at the loading speed, plus the ride. With load 100, speed
    // 50, three open floors and 2 floors a second, that is 100 / (4 + 8 / 2) = 12.5 a second.
    return load / (2 * load / getIdleValue(LOAD_SPEED, level) + floorsPassed / getIdleValue(MOVE_TIME, level));
}

// `MOVE_TIME` is floors a second here, so the distance there and back is divided by it.
double ElevatorController::calcElevatorTimeTopToBottomToTop(int floors) {
    return 2 * floors / getExpectedCurrentValue(MOVE_TIME);
}

double ElevatorController::calcMaxBasketMoney(int thisIdle) {
    IdleManager& hub = *IdleManager::current();
    if (!hub.isDeliverMode()) return getCurrentIdleCapacity();

    const double roundTrip = calcElevatorTimeTopToBottomToTop(hub.calcNumUnlockerdFloors() + 2);
    // The floor's rate times the seconds of three trips: with three open floors and 2 floors a
    // second a trip takes 5 seconds, so a floor making 10 a second counts as full at 150.
    return hub.CalculateFloorIdleCashWithoutBoosts(thisIdle) * roundTrip * 3;
}

std::unique_ptr<const UnitRules> ElevatorController::makeRules(const std::string& /*sceneId*/) const {
    return std::make_unique<ElevatorRules>();
}

void ElevatorController::reportLevelsToStory(int amount) const {
    QuestReport::elevatorLevelled(getIdleLevelStartingWith1(), amount);
}

} // namespace game
