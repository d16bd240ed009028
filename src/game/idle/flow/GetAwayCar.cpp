/*
 * Drives the car and moves the money it carries. direction and transfer together form its state:
 * while a transfer runs the car stands still, otherwise update either waits at the station or
 * moves the car. Reaching a stop begins a transfer or turns the car round, and finishUnloading
 * decides where it goes next. The load lives in the unit's saved state, while position and
 * direction belong to this object alone.
 */
#include "game/idle/flow/GetAwayCar.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/idle/values/Bonuses.h"

namespace game {

namespace {

// A floor for the driving speed only; GetAwayCarSpeed still returns the lower figure.
constexpr float lowestSpeed = 260;
constexpr float tireDegreesASecond = 200;

} // namespace

ENGINE_COMPONENT(GetAwayCar);

void GetAwayCar::describe(engine::Binding<GetAwayCar>& bind) {
    ENGINE_BIND(unit, station, baseStop, amountTag, shine, headlights, tires, OnGetAwayCarButtonClicked);
}

// The car's first x is kept because it moves later. The first call must therefore come before
// anything sets the position, as the one in start does.
GameSceneManager::OpMode GetAwayCar::getOpMode() {
    if (!placedX) placedX = object().position().x;
    return *placedX < 0 ? GameSceneManager::OpMode::Deliver : GameSceneManager::OpMode::Normal;
}

float GetAwayCar::GetAwayCarSpeed() {
    const int movers = engine::toInt(unit->getCurrentIdleAmountOfMoneyMovers());
    return unit->GetTransporterSpeed() * static_cast<float>(movers);
}

double GetAwayCar::getMoneyToPickUp() {
    return unit->carLoad();
}

bool GetAwayCar::GetAwayCarIsInHomePosition() const {
    return std::abs(object().position().x - stationX()) <= 1;
}

void GetAwayCar::start() {
    if (isDelivering())
        direction = 1;
    else
        object().setX(stationX());
    // The car's place is not saved, so the load of an interrupted trip goes to the station.
    unloadIntoStation();
}

void GetAwayCar::OnGetAwayCarButtonClicked() {
    if (firstLessons::step() == firstLessons::hiringManagers) carClicked = true;
    if (DoubleClickSuppressor::suppress()) return;

    playSound("horn");
    buttonClicked = true;
}

void GetAwayCar::update() {
    // A raid on the base halts everything below, a running transfer included.
    if (!GameSceneManager::gameStarted || bonuses::isRaided(IdleType::Base)) return;

    const bool isStaffed = unit->getIdleManagerIdle().isStaffed();
    if (transfer.isRunning()) {
        transfer.advance();
        if (!transfer.isRunning()) finishUnloading();
    }
    if (!transfer.isRunning()) {
        // A manager stands in for the tap, renewed each frame, so waitAtStation treats both alike.
        buttonClicked = buttonClicked || isStaffed;
        direction == 0 ? waitAtStation() : handleGetAwayCarMovement();
    }

    amountTag->show(getGetAwayCarMoney());
    headlights->setActive(direction != 0);
    shine->setActive(!transfer.isRunning() && !isStaffed && firstLessons::step() <= firstLessons::lastWithShine);
}

// unloadsAtBase tells the two kinds of transfer apart. After the base the money becomes cash and
// the car turns back; after the station it leaves by itself only with a manager.
void GetAwayCar::finishUnloading() {
    if (std::exchange(unloadsAtBase, false)) {
        unit->transferMoneyFromBaseToCash();
        direction = -1;
    } else if (unit->getIdleManagerIdle().superManagerIndex != IdlePropsBaseClass::noManager) {
        direction = 1;
    }
}

void GetAwayCar::waitAtStation() {
    // In deliver mode the load must be off before the car may leave, so a tap made earlier is kept
    // for afterwards.
    if (isDelivering() && getGetAwayCarMoney() > 0) return unloadIntoStation();
    // The tap is used up here, even if there turns out to be no money to fetch.
    if (!std::exchange(buttonClicked, false)) return;

    if (!isDelivering()) {
        IdleNumber& waiting = GameSceneManager::moneyInTransferStation;
        if (waiting <= 0) return;

        // With 80 waiting and room for 50, the car takes 50 and leaves 30. This happens at once,
        // without a transfer.
        const double taken = std::min(waiting.getValue(), getMoneyToPickUp());
        waiting -= taken;
        getGetAwayCarMoney() += taken;
    }
    direction = 1;
}

void GetAwayCar::handleGetAwayCarMovement() {
    const float step = direction * engine::clock().deltaTime();
    const float from = object().position().x;
    // At a speed of 100 the minimum of 260 applies, so a frame of 0.1 seconds moves the car 26
    // units.
    const float to = from + step * std::max(GetAwayCarSpeed(), lowestSpeed);
    for (const auto& tire : tires)
        tire->setRotation(std::fmod(tire->rotation() - step * tireDegreesASecond, 360.0f));

    const bool reachesStation = getAwayCarReachedTransferStation(from, to);
    // Turns the stop's world position into a distance from the unit's left edge, to compare with
    // the car's own x.
    const float baseX = baseStop->worldPosition().x - unit->object().worldRect().min.x;
    if (reachesStation) {
        object().setX(stationX());
        direction = 0;
    } else if (direction > 0 && to >= baseX) {
        object().setX(baseX);
        reachBase();
    } else {
        object().setX(to);
    }
}

// With the stop at 100, a step from 120 to 95 or from 90 to 105 arrives, while one from 100 to 110
// does not. Without the first test a departing car would be caught again at once.
bool GetAwayCar::getAwayCarReachedTransferStation(float from, float to) const {
    const float stop = stationX();
    return from != stop && std::min(from, to) <= stop && stop <= std::max(from, to);
}

void GetAwayCar::reachBase() {
    if (isDelivering()) {
        // The car jumps back to its place on the left with a full load. direction stays 1, so it
        // drives in towards the station again.
        object().setX(placedX.value());
        getGetAwayCarMoney() = getMoneyToPickUp();
    } else if (getGetAwayCarMoney() > 0) {
        direction = 0;
        unloadsAtBase = true;
        transfer.begin([this]() -> IdleNumber& { return getGetAwayCarMoney(); },
                       [this]() -> IdleNumber& { return unit->getIdleManagerIdle()._baseMoney; }, getGetAwayCarMoney(),
                       unit->getCurrentIdleLoadSpeed());
    } else {
        // An empty car has nothing to unload and turns round without a stop.
        direction = -1;
    }
}

void GetAwayCar::unloadIntoStation() {
    transfer.begin([this]() -> IdleNumber& { return getGetAwayCarMoney(); },
                   []() -> IdleNumber& { return GameSceneManager::moneyInTransferStation; }, getGetAwayCarMoney(),
                   unit->getCurrentIdleLoadSpeed() * unit->getCurrentIdleAmountOfMoneyMovers());
}

IdleNumber& GetAwayCar::getGetAwayCarMoney() const {
    return unit->getIdleManagerIdle().getAwayCarMoney(0);
}

float GetAwayCar::stationX() const {
    return station->position().x + object().size().x / 2;
}

} // namespace game
