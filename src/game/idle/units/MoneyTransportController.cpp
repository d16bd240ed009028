/*
 * Sends the porters from one pile of money to the other and turns the money at the base into cash.
 * Each frame of a started game advances a clock of one second, and `dispatchPorters` releases the
 * crew once all are home and the clock is late enough. `pickUpMoney` and `dropOffMoney` choose the
 * piles by the current mode, so the rest of the code needn't know the direction. The level's
 * values set the size of the crew, their loads and their speed.
 */
#include "game/idle/units/MoneyTransportController.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/CashMoneyTransferer.h"
#include "game/idle/flow/DoorController.h"
#include "game/idle/flow/Lift.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/idle/flow/TransportWorker.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/values/BaseRules.h"
#include "game/story/QuestReport.h"

namespace game {

namespace {

using enum IdleTypeIds;

/// The whole way from the house to the base takes this many times `MOVE_TIME`.
constexpr double moveTimesForTheWay = 2.5;
constexpr int payoutCoins = 15;

} // namespace

ENGINE_COMPONENT(MoneyTransportController);

// The scene has to supply at least one porter in `crew`: he is the model for the copies and the
// starting point for the speed.
void MoneyTransportController::describe(engine::Binding<MoneyTransportController>& bind) {
    bind.inherit<IdleBase>();
    ENGINE_BIND(crew, door, base, entranceTag, baseTag);
}

BaseIdleProps& MoneyTransportController::getIdleManagerIdle() const {
    return IdleManager::current()->baseIdle;
}

// One round trip moves the load of the whole crew and takes the way and the loading time twice.
// With a move time of 2, a load of 1030, a load speed of 129.75 and one porter, one way takes 5 +
// 7.94 = 12.94 seconds, which gives 1030 / 25.88, about 39.8 a second. `getIdleValue` never falls
// below 0.1, so neither divisor is 0.
double MoneyTransportController::throughput(int level) {
    const double load = getIdleValue(CAPACITY, level);
    const double oneWay = moveTimesForTheWay * getIdleValue(MOVE_TIME, level) + load / getIdleValue(LOAD_SPEED, level);
    return load * getIdleValue(AMOUNT_MONEY_MOVERS, level) / (2 * oneWay);
}

// Uses the same time for the way as `throughput`; change both together, or the figures on the
// panel no longer fit the walking.
float MoneyTransportController::GetTransporterSpeed() {
    const float distance = base->position().x - crew.front()->entranceX();
    return distance / static_cast<float>(moveTimesForTheWay * getExpectedCurrentValue(MOVE_TIME));
}

// Returns the live pile, not a copy, so what a caller writes to it changes the game's state.
IdleNumber& MoneyTransportController::pickUpMoney() const {
    const bool delivers = IdleManager::current()->isDeliverMode();
    return delivers ? GameSceneManager::moneyInTransferStation : getIdleManagerIdle()._skyScraperEntranceMoney;
}

IdleNumber& MoneyTransportController::dropOffMoney() const {
    const bool delivers = IdleManager::current()->isDeliverMode();
    return delivers ? getIdleManagerIdle()._skyScraperEntranceMoney : GameSceneManager::moneyInTransferStation;
}

void MoneyTransportController::transferMoneyFromBaseToCash() {
    IdleManager& hub = *IdleManager::current();
    if (hub.isDeliverMode()) return;

    // The pile is emptied in the same step that reads it, so no later call can pay the same money
    // again.
    const IdleNumber delivered = std::exchange(getIdleManagerIdle()._baseMoney, 0);
    CashMoneyTransferer::transferMoneyToCash(*base, delivered, hub.getTotalBoostsFactor(true, true), payoutCoins);
}

// The crew grows but never shrinks here, even if the wanted number falls.
bool MoneyTransportController::addMissingPorters() {
    const auto wanted = static_cast<std::size_t>(engine::toInt(getCurrentIdleAmountOfMoneyMovers()));
    const bool anyMissing = crew.size() < wanted;
    while (crew.size() < wanted) {
        engine::Object& figure = engine::instantiate(crew.front()->object(), object());
        figure.setSiblingIndex(crew.back()->object().siblingIndex());
        // The size is read before the new porter is added, so the first copy joins with 1.
        figure.get<TransportWorker>().joinCrew(crew.size());
        crew.emplace_back(figure.get<TransportWorker>());
    }
    return anyMissing;
}

void MoneyTransportController::start() {
    IdleBase::start();
    dropSavedLoads();
    addMissingPorters();
}

/// Every porter begins at home with empty hands, so what he carried at the last save counts as delivered.
void MoneyTransportController::dropSavedLoads() {
    // Each load is set to 0 as it is booked, so it can't be counted twice.
    for (IdleNumber& load : getIdleManagerIdle()._transportWorkerMoneyList)
        dropOffMoney() += std::exchange(load, 0);
}

void MoneyTransportController::update() {
    IdleBase::update();
    if (!GameSceneManager::gameStarted) return;

    secondsIntoRound += engine::clock().deltaTime();
    // While the lift is at the entrance nobody is sent off and the door stays as it is.
    if (!IdleManager::current()->elevator().lift().isAtEntrance()) {
        dispatchPorters();
        door->setOpen(pickUpMoney() != 0);
    }
    // The reset comes after the dispatch, so a long frame that jumps from 0.7 to 1.1 still sends
    // the porters off.
    if (secondsIntoRound >= 1) secondsIntoRound = 0;

    entranceTag->show(getIdleManagerIdle()._skyScraperEntranceMoney);
    baseTag->show(getIdleManagerIdle()._baseMoney);
}

void MoneyTransportController::dispatchPorters() {
    const bool allAtHome =
        std::ranges::all_of(crew, [](const auto& porter) { return porter->WaitingAtHomePosition(); });
    // The order matters: porters are added only when everyone is home, and a round in which some
    // were added waits for a later frame.
    if (allAtHome && !addMissingPorters() && secondsIntoRound >= 0.75f) handleTransportWorkersPickUpMoney();
}

// Shares the pile out without taking from it; what each porter has claimed is subtracted so that
// the next one doesn't claim it too. With 2500 in the pile and a capacity of 1030 the claims are
// 1030, 1030 and 440, and a fourth porter stays home.
void MoneyTransportController::handleTransportWorkersPickUpMoney() {
    double unclaimed = pickUpMoney();
    for (const auto& porter : crew) {
        if (unclaimed <= 0) return;
        if (porter->CanStartMoving()) porter->PickUpMoney(std::min(getCurrentIdleCapacity(), unclaimed));
        unclaimed -= porter->claimedMoney();
    }
}

std::unique_ptr<const UnitRules> MoneyTransportController::makeRules(const std::string& /*sceneId*/) const {
    return std::make_unique<BaseRules>();
}

void MoneyTransportController::reportLevelsToStory(int amount) const {
    QuestReport::baseLevelled(getIdleLevelStartingWith1(), amount);
}

} // namespace game
