/*
 * Runs a worker's round as four phases: waiting, starting after a short pause, earning at the
 * bench, and walking out and back. The load is fixed when the round begins and handed over once,
 * at the turning point. The bench and the walk share the figure's frames and their rate, so each
 * phase sets the rate it needs before it plays. Before the game has started, or while the floor is
 * raided, `update` does nothing and the phase stays as it is.
 */
#include "game/idle/flow/Worker.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/CashMoneyTransferer.h"
#include "game/idle/flow/WorkerFigure.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/values/Bonuses.h"

namespace game {

namespace {

using Direction = SpriteController::Direction;

constexpr float turningPoint = 0.5f;
constexpr int payoutCoins = 10;

} // namespace

ENGINE_COMPONENT(Worker);

void Worker::describe(engine::Binding<Worker>& bind) {
    ENGINE_BIND(floor, figure, machine, turningX, handleButton);
}

engine::Routine Worker::HeadBob(engine::Ref<engine::Object> head) {
    constexpr double degrees = 5;
    const auto temper = static_cast<double>(engine::random().range(0.5f, 1.5f));
    while (head) {
        // One draw of `temper` sets both rate and offset, so that heads nod out of step. The
        // factor runs from 5 to 7 radians a second, which is about one nod a second, 5 degrees to
        // either side.
        const double beat = (engine::clock().time() + 360 * temper) * (2 * temper + 4);
        head->setRotation(static_cast<float>(degrees * std::sin(beat)));
        co_await engine::nextFrame();
    }
}

double Worker::moneyInHand() const {
    return IdleManager::current()->isDeliverMode() ? moneyToAdd : 0;
}

void Worker::start() {
    walking = AnimationController::newAnimationController(figure->frames());
    // Kept because `beginRound` overwrites the rate for the work at the bench; `beginWalk` puts it
    // back.
    walkFrameSeconds = figure->frames()->animationRate;
}

void Worker::update() {
    if (!GameSceneManager::gameStarted || bonuses::isFloorRaided(floor->thisIdle)) return;

    if (phase == Phase::Starting && engine::clock().time() >= startTime) beginRound();
    switch (phase) {
    case Phase::Waiting: wait(); break;
    case Phase::Starting: figure->animate(Direction::Idle); break;
    case Phase::Earning: earn(); break;
    case Phase::Walking: walk(); break;
    }
}

void Worker::wait() {
    const FloorIdleProps& state = floor->getIdleManagerIdle();
    // The tap is read first, so it is used up on a staffed floor too. The other order would skip
    // the exchange there and leave the tap to start a round later, after the manager has gone.
    const bool isAsked = std::exchange(workerButtonClicked, false) || state.isStaffed();
    const bool hasMaterial = !IdleManager::current()->isDeliverMode() || state.basketMoney > 0;
    if (isAsked && hasMaterial) {
        // The pause keeps a crew from moving as one man.
        startTime = engine::clock().time() + static_cast<double>(0.005f + engine::random().range(0.0f, 0.7f));
        phase = Phase::Starting;
    } else {
        figure->animate(Direction::Idle);
        runMachine(false);
    }
}

void Worker::beginRound() {
    moneyToAdd = floor->getCurrentIdleCapacity();
    // The time comes from the full capacity, before the bucket limits the load: a capacity of 100
    // at 20 a second takes 5 seconds, even if only 30 lie in the bucket.
    earnTime = static_cast<float>(moneyToAdd / floor->getExpectedCurrentValue(IdleTypeIds::EARN_TIME));
    addTime = static_cast<float>(floor->getExpectedCurrentValue(IdleTypeIds::MOVE_TIME));
    if (IdleManager::current()->isDeliverMode()) {
        IdleNumber& bucket = floor->getIdleManagerIdle().basketMoney;
        // The bucket may have been emptied during the pause. The round then goes on with 0, and
        // `walk` hands nothing over.
        moneyToAdd = std::min(moneyToAdd, bucket.getValue());
        bucket -= moneyToAdd;
    }
    if (firstLessons::step() == firstLessons::hiringManagers) wokerClicked = true;

    SpriteController& frames = *figure->frames();
    // Spreads the work frames over the whole earning time: 5 seconds and 10 frames give 0.5
    // seconds for each.
    frames.animationRate = earnTime / static_cast<float>(frames.CustomSprites().size());
    earning.startAnimation(nullptr);
    runMachine(true);
    phase = Phase::Earning;
}

void Worker::earn() {
    figure->animate(Direction::Custom);
    earning.nextProgress(earnTime);
    if (!earning.animationInProgress()) beginWalk();
}

void Worker::beginWalk() {
    figure->frames()->animationRate = walkFrameSeconds;
    walkStart = object().worldPosition();
    walkEnd = {floor->object().worldRect().min.x + turningX, walkStart.y};
    walking.startAnimation(floor->object());
    phase = Phase::Walking;
}

void Worker::walk() {
    walking.animateXaxisAndReturnNextProgress(walkStart, walkEnd, turningPoint, object(), addTime);
    figure->showHeadIfStanding();

    const bool isBack = !walking.animationInProgress();
    // A long frame can end the walk before a progress past the turning point was seen, so being
    // back counts as well. `handOver` sets the money to zero, which keeps later frames from paying
    // it again.
    if (moneyToAdd > 0 && (isBack || walking.getProgress() >= turningPoint)) handOver();
    if (isBack) phase = Phase::Waiting;
}

void Worker::handOver() {
    const double money = std::exchange(moneyToAdd, 0);
    IdleManager& hub = *IdleManager::current();
    if (hub.isDeliverMode())
        CashMoneyTransferer::transferMoneyToCash(object(), money, hub.getTotalBoostsFactor(true, true), payoutCoins);
    else
        floor->getIdleManagerIdle().basketMoney += money;
}

void Worker::runMachine(bool running) {
    // `machineRuns` begins as true, so the first call with false gets through and sets both
    // switches of the animator; after that only changes do.
    if (std::exchange(machineRuns, running) == running) return;
    machine->setBool("PrinterOn", running);
    machine->setBool("PinterOff", !running);
}

} // namespace game
