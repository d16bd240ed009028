/*
 * Draws a money container from two figures, its money and its capacity, which each subclass reads
 * anew from the game's state or its units. The base class turns them into a text and a picture,
 * once at the start and then at each tick of the timer. No amount is stored here, so a change
 * elsewhere shows at the next tick without any call.
 */
#include "game/idle/flow/MoneyHeap.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Image.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"

namespace game {

ENGINE_COMPONENT(MoneyBucket);
ENGINE_COMPONENT(TransferStationController);
ENGINE_COMPONENT(LiftLoad);

void MoneyHeap::describe(engine::Binding<MoneyHeap>& bind) {
    ENGINE_BIND(fillPictures, amountTag);
}

std::size_t MoneyHeap::fillLevel(double money, double capacity, std::size_t pictures) {
    // A capacity of 0 would divide by zero, and a single picture would leave the clamp below with
    // a lower bound above its upper one.
    if (pictures <= 1 || money <= 0 || capacity <= 0) return 0;

    const int fullest = static_cast<int>(pictures) - 1;
    // With 5 pictures `fullest` is 4: 30 of 100 gives 1.2, rounded up to picture 2, and 150 of 100
    // gives 6, held at 4.
    return static_cast<std::size_t>(engine::clamp(engine::ceilToInt(money / capacity * fullest), 1, fullest));
}

void MoneyHeap::update() {
    if (tickTimer.tick()) show();
}

void MoneyHeap::show() {
    amountTag->show(money());
    get<engine::Image>().setSprite(fillPictures.at(fillLevel(money(), capacity(), fillPictures.size())));
}

void MoneyBucket::onCreate() {
    floor = object().findInParents<FloorIdle>();
}

double MoneyBucket::money() const {
    return floor->getIdleManagerIdle().basketMoney;
}

double MoneyBucket::capacity() const {
    return IdleManager::current()->elevator().calcMaxBasketMoney(floor->thisIdle);
}

double TransferStationController::money() const {
    return GameSceneManager::moneyInTransferStation;
}

double TransferStationController::capacity() const {
    return IdleManager::current()->transport().carLoad();
}

double LiftLoad::money() const {
    return IdleManager::current()->elevatorIdle.totalMoneyInLift;
}

double LiftLoad::capacity() const {
    return IdleManager::current()->elevator().getCurrentIdleCapacity();
}

} // namespace game
