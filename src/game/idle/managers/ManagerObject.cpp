/*
 * Tracks a manager's effect and cool-down from one stored moment, the tick count of his last
 * activation. No timer runs: `phase` compares the time passed since then with the two durations,
 * and the remaining times and their texts are worked out from its answer. The durations are scaled
 * by the bonuses for his `idleType`, so that has to be set before any of them is asked for.
 */
#include "game/idle/managers/ManagerObject.h"

#include "engine/base/DateTime.h"
#include "engine/base/Numbers.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/idle/values/Bonuses.h"

#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {

using engine::DateTime;

void ManagerObject::activateManager() {
    // Starts the count anew whatever the phase, so a caller who wants the cool-down respected must
    // ask `phase()` first.
    activationTimeTicks = GameClock::utcNow().ticks();
}

// With an effect of 60 s and a cool-down of 120 s, 45 s passed is `Active`, 100 s is
// `CoolingDown`, and 181 s resets the ticks to 0 and gives `Ready`. That reset is why this method
// and its callers are not const.
ManagerObject::Phase ManagerObject::phase() {
    if (activationTimeTicks < 1) return Phase::Ready;

    const float passed = getSecondsPassed();
    const float effectEnd = EffectTimeWithSkillFactor();
    if (passed <= effectEnd) return Phase::Active;
    if (passed <= effectEnd + CoolDownTimeWithSkillFactor()) return Phase::CoolingDown;

    activationTimeTicks = 0;
    return Phase::Ready;
}

float ManagerObject::getRemainingEffectTime() {
    return EffectTimeWithSkillFactor() - (isActive() ? getSecondsPassed() : 0);
}

float ManagerObject::getRemainingCoolingDownTime() {
    // The cool-down begins where the effect ends: 100 s after the start of a 60 s effect, 40 s
    // have been waited.
    const float waited = isCoolingDown() ? getSecondsPassed() - EffectTimeWithSkillFactor() : 0;
    return CoolDownTimeWithSkillFactor() - waited;
}

float ManagerObject::EffectTimeWithSkillFactor() const {
    return effectTime * static_cast<float>(bonuses::managerEffectTime(idleType));
}

float ManagerObject::CoolDownTimeWithSkillFactor() const {
    // A bonus divides here but multiplies the effect time: a factor of 2 doubles the effect and
    // halves the wait.
    return coolDownTime / static_cast<float>(bonuses::managerCoolDown(idleType));
}

std::string ManagerObject::SecondsToTimeString(float seconds) {
    const int whole = engine::toInt(seconds);
    if (whole < 60) return fmt::format("{:02}s", whole);
    return fmt::format("{}m{:02}s", whole / 60, whole % 60);
}

std::string ManagerObject::GetEffectTimeString(bool showManagerEffectTime) {
    const float remaining = showManagerEffectTime ? getRemainingEffectTime() : getRemainingCoolingDownTime();
    return ScriptTexts::Localize(showManagerEffectTime ? "Burn" : "Wait") + ": " + SecondsToTimeString(remaining);
}

float ManagerObject::getSecondsPassed() const {
    return static_cast<float>(GameClock::since(activationTimeTicks).totalSeconds());
}

} // namespace game
