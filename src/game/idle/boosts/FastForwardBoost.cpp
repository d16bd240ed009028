/*
 * Runs a timed speed-up of the engine clock and the cool-down after it, each kept as a start time
 * in ticks. `update` has to be called regularly, since it turns an expired boost into a cool-down
 * and clears an expired cool-down. The boost's start belongs to one object, while the cool-down's
 * start is shared by all of them and travels through the save hooks.
 */
#include "game/idle/boosts/FastForwardBoost.h"

#include "engine/base/Clock.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/time/GameClock.h"
#include "game/shop/ShopItemsManager.h"

namespace game {

namespace {

using engine::DateTime;

constexpr float fastTimeScale = 4;

double secondsSince(std::int64_t ticks) {
    return GameClock::since(ticks).totalSeconds();
}

void writeCoolDown(GameSaveData& save) {
    save.startWaitTimeForwardBoost = FastForwardBoost::startWaitTimeForwardBoost;
}

void readCoolDown(const GameSaveData& save) {
    FastForwardBoost::startWaitTimeForwardBoost = save.startWaitTimeForwardBoost;
}

const AddSaveHooks saveHooks({.writeGameSave = &writeCoolDown, .readGameSave = &readCoolDown});

} // namespace

bool FastForwardBoost::isPermanent() {
    return ShopItemsManager::fastForwardBoost;
}

void FastForwardBoost::setStartTicks(std::int64_t ticks) {
    startTimeTicks = ticks;
    // An owner stays at speed 4 even when `ticks` is 0, so clearing a timed boost does not slow
    // the game for them.
    engine::clock().setTimeScale(ticks >= 1 || isPermanent() ? fastTimeScale : 1);
}

void FastForwardBoost::start() {
    setStartTicks(GameClock::utcNow().ticks());
}

void FastForwardBoost::update() {
    if (startTimeTicks > 0 && secondsSince(startTimeTicks) > FastForwardBoostTimeInSeconds) {
        // The cool-down counts from the update that notices the end, not from the sixtieth second.
        // If that update comes ten minutes late, the full 14400 seconds still lie ahead.
        startWaitTimeForwardBoost = GameClock::utcNow().ticks();
        setStartTicks(0);
    }
    if (startWaitTimeForwardBoost > 0 && secondsSince(startWaitTimeForwardBoost) > FastForwardWaitTimeInSeconds)
        startWaitTimeForwardBoost = 0;
    if (isPermanent()) engine::clock().setTimeScale(fastTimeScale);
}

FastForwardBoost::State FastForwardBoost::state() const {
    // A running boost hides a cool-down if both times are set.
    if (startTimeTicks > 0) return State::Active;
    return startWaitTimeForwardBoost > 0 ? State::CoolDown : State::Idle;
}

double FastForwardBoost::secondsLeft() const {
    switch (state()) {
    // Drops below 0 until `update` ends the boost: 61 seconds after the start this gives -1.
    case State::Active: return FastForwardBoostTimeInSeconds - secondsSince(startTimeTicks);
    case State::CoolDown: return FastForwardWaitTimeInSeconds - secondsSince(startWaitTimeForwardBoost);
    default: return 0;
    }
}

} // namespace game
