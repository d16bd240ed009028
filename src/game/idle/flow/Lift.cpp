/*
 * Moves the lift and the money in it. A ride is a progress from 0 to 1, out to the turning point
 * and back to rest, either to the entrance or down past the floors. move halts it at each stop on
 * the way out, where a transfer and a wait begin, and update holds the ride until both are over.
 * arriveAtRest chains the ride that fetches money to the one that hands it over. Progress,
 * direction and load are kept in the unit's state, so start can resume a ride.
 */
#include "game/idle/flow/Lift.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/flow/DoorController.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/values/Bonuses.h"

namespace game {

namespace {

// Below this progress the lift is on its way out, where it makes its stops; from here on it
// returns without any.
constexpr float turningPoint = 0.5f;

IdleManager& hub() {
    return *IdleManager::current();
}

} // namespace

ENGINE_COMPONENT(Lift);

void Lift::describe(engine::Binding<Lift>& bind) {
    ENGINE_BIND(unit, cable, shine, entranceHeight, topFloorHeight, floorPitch, pitDepth, LiftBasketUnloadingWaitTime,
                LiftEmptyBasketWaitTime, LiftGroundNoMoneyWaitTime, LiftGroundTransferMoneyWaitTime,
                LiftLockedIdleWaitTime, OnLiftButtonClicked);
}

void Lift::onCreate() {
    // Must be read before a ride moves the cabin, as all heights and shares of the way are
    // measured from it.
    restHeight = object().position().y;
}

void Lift::start() {
    // Comes before the saved ride is resumed, because progressAt needs the number of floors
    // served.
    reachDownTo(hub().calcNumUnlockerdFloors());
    Messenger::floorUnlocked.add(this, [this] { reachDownTo(hub().floorStack().getNumUnlockedFloors()); });
    if (state().liftIsMoving()) resumeSavedRide();
    placeCabin();
}

void Lift::resumeSavedRide() {
    startRide(state().liftDestinationIsLiftTop(), state().getLiftProgress());
    // Skips the floors already passed. One that lies exactly at the saved progress is still
    // visited.
    while (nextFloor < floorsServed && progressAt(nextFloor) < ride.getProgress())
        ++nextFloor;
}

void Lift::reachDownTo(int floors) {
    // Taken before floorsServed changes, since turningHeight depends on it.
    const float oldWay = turningHeight() - restHeight;
    floorsServed = std::max(floors, 1);
    unit->object().setHeight(pitDepth - heightOf(floorsServed));
    if (!isMoving() || towardsTop) return;

    // The same height is a smaller share of the longer way.
    const float progress = ride.getProgress();
    const float shrink = oldWay / (turningHeight() - restHeight);
    // If the way grows from 400 to 500, shrink is 0.8: 0.25 on the way out becomes 0.2, and 0.75
    // on the way back becomes 0.8. Both keep the cabin at the same height.
    ride.setProgress(progress < turningPoint ? progress * shrink : 1 - (1 - progress) * shrink);
}

void Lift::OnLiftButtonClicked() {
    if (firstLessons::step() == firstLessons::hiringManagers) ElevatorController::elevatorClicked = true;
    if (DoubleClickSuppressor::suppress() || isMoving()) return;

    // An empty lift in deliver mode must first fetch money at the entrance; in the other cases the
    // floors come first.
    startRide(hub().isDeliverMode() && state().totalMoneyInLift <= 0);
}

void Lift::update() {
    if (!GameSceneManager::gameStarted) return;

    // Stands before the raid check, so money already changing hands goes on doing so during a raid
    // while the lift itself stays put.
    transfer.advance();
    if (bonuses::isRaided(IdleType::Elevator)) return;

    shine->setActive(!isMoving() && !state().isStaffed() && firstLessons::step() <= firstLessons::lastWithShine);
    if (waitsUntil) {
        if (engine::clock().time() < *waitsUntil || transfer.isRunning()) return;
        endWait();
    }
    if (!isMoving() && state().isStaffed()) startRide(false);
    if (isMoving()) move();
}

void Lift::startRide(bool toTop, float progress) {
    towardsTop = toTop;
    nextFloor = 1;
    ride.startAnimation(nullptr, progress);
    state().setLiftProgress(progress, toTop);
}

void Lift::move() {
    // Noted before the step, because a long frame can carry the ride past the turning point or
    // even to its end. With the stop at 0.2, a step from 0.1 to 0.45 is put back to 0.2.
    const bool wasOutward = ride.getProgress() < turningPoint;
    const float outwardStop = towardsTop ? turningPoint : progressAt(nextFloor);
    ride.nextProgress(static_cast<float>(unit->calcElevatorTimeTopToBottomToTop(towardsTop ? 1 : floorsServed)));

    // However fast it is, the lift passes no stop.
    if (wasOutward && (!isMoving() || ride.getProgress() >= outwardStop)) {
        ride.setProgress(outwardStop);
        towardsTop ? stopAtEntrance() : stopAtFloor();
    }
    state().setLiftProgress(ride.getProgress(), towardsTop);
    placeCabin();
    if (!isMoving()) arriveAtRest();
}

void Lift::placeCabin() {
    const float height =
        isMoving() ? ride.getPositionOfProgress(restHeight, turningHeight(), turningPoint) : restHeight;
    object().setY(height);
    // With the cabin at -300 and 80 high, the cable is 220 long; it never goes below 0.
    cable->setHeight(std::max(0.0f, -height - object().size().y));
}

// Fetching means the floors in normal mode and the entrance in deliver mode. After fetching, the
// lift goes on only with money aboard. After handing over, it goes on by itself only in deliver
// mode with a manager; in normal mode update starts the next ride.
void Lift::arriveAtRest() {
    const bool delivers = hub().isDeliverMode();
    const bool hasFetched = towardsTop == delivers;
    const bool goesOn = hasFetched ? state().totalMoneyInLift > 0 : delivers && state().isStaffed();
    if (goesOn) startRide(!towardsTop);
}

void Lift::stopAtFloor() {
    const engine::Ref<FloorIdle> floor = hub().getFloorIdle(-nextFloor);
    // Counts on to the next floor even if this one is locked or has nothing to move; the last
    // floor served turns the ride back.
    if (nextFloor++ == floorsServed) ride.changeDirectionBySettingProgress(turningPoint);
    if (!floor->getIdleManagerIdle().unlocked) return waitFor(LiftLockedIdleWaitTime);

    const bool delivers = hub().isDeliverMode();
    const double bucket = floor->getIdleManagerIdle().basketMoney;
    const double load = state().totalMoneyInLift;
    // Limited by what the giver has and the taker can hold. Normally a bucket of 70 and a load of
    // 60 with capacity 100 move 40; in deliver mode a load of 60 and a bucket of 30 out of 50 move
    // 20.
    const double amount = delivers ? std::min(load, unit->calcMaxBasketMoney(floor->thisIdle) - bucket)
                                   : std::min(bucket, unit->getCurrentIdleCapacity() - load);
    if (amount <= 0) return waitFor(LiftEmptyBasketWaitTime);

    floor->door().setOpen(true);
    floorWithOpenDoor = floor;
    const auto bucketMoney = [index = floor->thisIdle]() -> IdleNumber& { return hub().floorState(index).basketMoney; };
    handOver(bucketMoney, !delivers, amount, LiftBasketUnloadingWaitTime);
}

void Lift::stopAtEntrance() {
    const auto entranceMoney = []() -> IdleNumber& { return hub().baseIdle._skyScraperEntranceMoney; };
    const bool delivers = hub().isDeliverMode();
    const double load = state().totalMoneyInLift;
    const double amount = delivers ? std::min(entranceMoney().getValue(), unit->getCurrentIdleCapacity() - load) : load;
    if (amount <= 0) return waitFor(LiftGroundNoMoneyWaitTime);

    handOver(entranceMoney, delivers, amount, LiftGroundTransferMoneyWaitTime);
}

// The transfer takes its source first, so the two sides are swapped when money goes into the lift.
// It must have begun before its duration is asked for, to which the pause is added.
void Lift::handOver(MoneyTransferHandler::MoneyManipulator other, bool intoLift, double amount, float pause) {
    MoneyTransferHandler::MoneyManipulator own = []() -> IdleNumber& { return hub().elevatorIdle.totalMoneyInLift; };
    if (intoLift) std::swap(own, other);

    transfer.begin(std::move(own), std::move(other), amount, unit->getCurrentIdleLoadSpeed());
    waitFor(transfer.moneyEmptyTimeInSeconds() + pause);
}

void Lift::waitFor(float seconds) {
    waitsUntil = engine::clock().time() + static_cast<double>(seconds);
}

void Lift::endWait() {
    waitsUntil.reset();
    // Cleared along with the wait, so a later stop at the entrance does not touch a floor's door.
    if (const auto floor = std::exchange(floorWithOpenDoor, nullptr)) floor->door().setOpen(false);
}

// Floors go downwards: with the top floor at -200 and a pitch of 100, floor 3 lies at -400.
float Lift::heightOf(int floorNumber) const {
    return topFloorHeight - floorPitch * static_cast<float>(floorNumber - 1);
}

// Depends on towardsTop, so that must be set before heights or shares are worked out for a ride.
float Lift::turningHeight() const {
    return towardsTop ? entranceHeight : heightOf(floorsServed) - pitDepth;
}

// Works out the cabin's lower edge at rest from wherever it is now. If 80 units are drawn 40 high,
// a cabin 200 units below rest adds 100 to its present edge.
float Lift::restingBottom() const {
    const engine::Rect now = object().worldRect();
    const float worldPerUnit = now.size().y / object().size().y;
    return now.min.y + (restHeight - object().position().y) * worldPerUnit;
}

// With rest at 0 and the turn at -500, a floor at -200 is two fifths of the way out, which gives
// 0.2.
float Lift::progressAt(int floorNumber) const {
    return turningPoint * (heightOf(floorNumber) - restHeight) / (turningHeight() - restHeight);
}

ElevatorIdleProps& Lift::state() const {
    return unit->getIdleManagerIdle();
}

} // namespace game
