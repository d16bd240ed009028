/*
 * Works out how much cash a business earns, as a chain of floors, lift and street transport in
 * which the slowest stage sets the pace. Floor rates are cached by level and summed, the three
 * stages are compared, and the boost, skill and manager factors are applied to the smallest.
 * CalculateIdleCash also stores the stage rates, the boost factor and the final rate in the
 * manager as it goes. The variant without boosts compares the stages bare.
 */
#include "game/foundation/state/GameManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/idle/values/Bonuses.h"

namespace game {

namespace {

double throughputNow(IdleBase& unit) {
    return unit.throughput(unit.getIdleLevel());
}

// A lift or transport without a manager yields 0, which brings the whole minimum in
// CalculateIdleCash to 0.
double throughputIfStaffed(IdleBase& unit) {
    return unit.getIdleManagerIdle().isStaffed() ? throughputNow(unit) : 0;
}

} // namespace

IdleNumber IdleManager::CalculateIdleCash() {
    // The worker card is in the units' values already. The balance was made with it counting twice here.
    const double video = isVideoBoostActive() ? 2 : 1;
    // The video factor goes into all three stages here, so the stored stage rates show it. Stages
    // of 300, 200 and 250 become 600, 400 and 500 with worker cards at 1, and 400 goes on.
    const double floors = staffedFloorsThroughput() * video * bonuses::workerCard(IdleType::Floor);
    const double lift = throughputIfStaffed(elevator()) * video * bonuses::workerCard(IdleType::Elevator);
    const double street = throughputIfStaffed(transport()) * video * bonuses::workerCard(IdleType::Base);
    currentFloorIdleCash = floors;
    currentElevatorIdleCash = lift;
    currentBaseIdleCash = street;

    // Buying double income sets both of its flags, and the boost factor below already doubles for the first: the
    // second doubles the rate only where it stands alone, so that double income pays twice, not four times.
    const bool idleDoublingAlone = GameManager::allTimeIdleCashBoost && !GameManager::allTimeCashBoost;
    const double slowest = std::min({floors, lift, street}) * (idleDoublingAlone ? 2 : 1);
    // This stored factor includes the video but no skills. The next line asks for the opposite,
    // since the video is in the stages already and would otherwise count twice.
    boostsInRate = getTotalBoostsFactor(true, false);
    lastIdleCash = slowest * getTotalBoostsFactor(false, true) * getManagerSceneFactor() / dividendIdleCash;
    return *lastIdleCash;
}

// Lift and transport count here even without a manager, while floors still need one.
IdleNumber IdleManager::calculateIdleCashWithoutBoosts() {
    return std::min({staffedFloorsThroughput(), throughputNow(elevator()), throughputNow(transport())});
}

// Takes negative indices, with -1 in slot 0. The throughput is computed again when the floor's
// level differs from the cached one; otherwise the stored rate is returned.
double IdleManager::CalculateFloorIdleCashWithoutBoosts(int thisIdle) {
    FloorRate& known = floorRates.at(static_cast<std::size_t>(-thisIdle - 1));
    const int level = floorState(thisIdle).idleLevel;
    if (known.level != level) known = {level, getFloorIdle(thisIdle)->throughput(level)};
    return known.rate;
}

double IdleManager::staffedFloorsThroughput() {
    double sum = 0;
    for (int thisIdle = -1; thisIdle >= -std::ssize(HellIdles); --thisIdle) {
        const FloorIdleProps& floor = floorState(thisIdle);
        if (floor.unlocked && floor.isStaffed()) sum += CalculateFloorIdleCashWithoutBoosts(thisIdle);
    }
    return sum;
}

// Factors multiply: a running video, power-ups that sum to 6 and the lasting cash boost give 2 * 6
// * 2 = 24. Skills and friends come on top if asked for.
double IdleManager::getTotalBoostsFactor(bool x2VideoBoostIncluded, bool calculateWithFriendsAndSkill) const {
    const int video = x2VideoBoostIncluded && isVideoBoostActive() ? 2 : 1;
    const int boosts = video * BoostManager::getInstance().getBoostsFactor() * (GameManager::allTimeCashBoost ? 2 : 1);
    return calculateWithFriendsAndSkill ? bonuses::incomeSkills() * bonuses::friendsAndClan() * boosts : boosts;
}

double IdleManager::getManagerSceneFactor() const {
    const auto hasSuperManager = [](const FloorIdleProps& floor) { return floor.getSuperManager() != nullptr; };
    // Without a super manager on a floor the factor is a neutral 1, and the passive effects aren't
    // looked up.
    if (std::ranges::none_of(HellIdles, hasSuperManager)) return 1;
    return SuperManagerController::passiveFactorIn(GameManager::getActiveSceneId(),
                                                   ManagerObject::Effect::IncreaseIncome);
}

} // namespace game
