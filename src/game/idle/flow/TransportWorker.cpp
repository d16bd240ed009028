/*
 * Walks a porter through one round: at home, about to leave, out to the turning point, and back.
 * `PickUpMoney` starts the round and `update` carries it on. In deliver mode he loads before he
 * leaves and unloads at the turning point; otherwise he loads there and unloads at home. His load
 * lies in the idle state under his number, while the way and the reserved sum are kept only in
 * this component.
 */
#include "game/idle/flow/TransportWorker.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/idle/flow/WorkerFigure.h"
#include "game/idle/units/MoneyTransportController.h"

#include <set>

namespace game {

ENGINE_COMPONENT(TransportWorker);

void TransportWorker::describe(engine::Binding<TransportWorker>& bind) {
    ENGINE_BIND(unit, figure, amountTag, turningX, tagStep);
}

void TransportWorker::joinCrew(std::size_t number) {
    workerNumber = number;
    // Each number shifts him by a tenth of his width: number 2 at a width of 50 stands 10 further
    // right.
    object().setX(object().position().x + object().size().x * static_cast<float>(number) / 10);
}

void TransportWorker::PickUpMoney(double amount) {
    if (IdleManager::current()->isDeliverMode()) {
        unit->pickUpMoney() -= amount;
        load() = amount;
    } else {
        // The entrance keeps the money for now, but `claimedMoney` counts it already.
        reserved = amount;
    }

    const float dawdling = workerNumber == 0 ? 0 : engine::random().range(0.0f, 1.2f);
    departureTime = engine::clock().time() + static_cast<double>(0.001f + dawdling);
    homeX = object().position().x;
    way = Way::AboutToLeave;
}

void TransportWorker::update() {
    if (!GameSceneManager::gameStarted) return;

    if (way == Way::AboutToLeave && engine::clock().time() >= departureTime) way = Way::Out;
    if (WaitingAtHomePosition()) {
        figure->animate(SpriteController::Direction::Idle);
    } else {
        const float step = unit->GetTransporterSpeed() * engine::clock().deltaTime();
        way == Way::Out ? walkOut(step) : walkBack(step);
    }
    amountTag->show(load());
    placeTag();
}

void TransportWorker::placeTag() {
    const bool carries = load() > 0;
    if (carries == row.has_value()) return;

    // He takes the lowest row that no other porter's amount holds, and keeps it until he has put his load down.
    if (carries) {
        std::set<int> taken;
        for (const auto& porter : unit->porters()) {
            if (porter->tagRow()) taken.insert(*porter->tagRow());
        }
        // With rows 0 and 2 taken he gets row 1. His own row is still empty here, so he never
        // blocks himself.
        row = 0;
        while (taken.contains(*row))
            ++*row;
    }
    const float rise = tagStep * static_cast<float>(*row);
    engine::Object& tag = amountTag->object();
    // The row must outlive this line, as the way down needs the same rise as the way up: row 2 at
    // a step of 30 moves the tag by 60 both times.
    tag.setY(tag.position().y + (carries ? rise : -rise));
    if (!carries) row.reset();
}

void TransportWorker::walkOut(float step) {
    figure->animate(SpriteController::Direction::Left);
    object().setX(engine::moveTowards(object().position().x, turningX, step));
    if (object().position().x != turningX) return;

    way = Way::Back;
    if (IdleManager::current()->isDeliverMode()) {
        unit->dropOffMoney() += std::exchange(load(), 0);
    } else {
        // The entrance may hold less by now than was reserved, so he takes no more than is there.
        load() = std::min(std::exchange(reserved, 0), unit->pickUpMoney().getValue());
        unit->pickUpMoney() -= load();
    }
}

void TransportWorker::walkBack(float step) {
    figure->animate(SpriteController::Direction::Right);
    object().setX(engine::moveTowards(object().position().x, homeX, step));
    if (object().position().x != homeX) return;

    way = Way::Home;
    // In deliver mode the load was already put down at the turning point, and this adds nothing.
    unit->dropOffMoney() += std::exchange(load(), 0);
    if (unit->porters().back().get() == this) unit->addMissingPorters();
}

IdleNumber& TransportWorker::load() const {
    return unit->getIdleManagerIdle().transportWorkerMoney(workerNumber);
}

} // namespace game
