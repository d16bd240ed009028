#include "game/fight/results/RaidRetries.h"

#include "game/fight/FightManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/time/GameClock.h"
#include "platform/files/Preferences.h"

namespace game::RaidRetries {
namespace {

constexpr std::string_view counterKey = "AttackButton";
/// From the first zone to see a date to the last.
constexpr double widestZoneGapInHours = 26;

int retriesToday() {
    return platform::preferences().getInt(counterKey);
}

} // namespace

Price nextPrice() {
    if (retriesToday() == 0) return Price::Free;
    return retriesToday() == 1 ? Price::Video : Price::BossMoney;
}

int GetCostForAttackFightRestart() {
    switch (retriesToday()) {
    case 2: return 10;
    case 3: return 20;
    case 4: return 40;
    default: return 50;
    }
}

void count() {
    platform::preferences().setInt(counterKey, retriesToday() + 1);
}

void resetOnNewDay() {
    if (!hasDayPassed(FightManager::lastDay, GameClock::localNow())) return;
    platform::preferences().setInt(counterKey, 0);
    FightManager::lastDay = GameClock::localNow().ticks();
}

bool hasDayPassed(std::int64_t stampTicks, engine::DateTime localNow) {
    const engine::DateTime stamp(stampTicks);
    if (stampTicks == 0 || localNow.date() > stamp.date()) return true;
    // Local time goes back by no more than this when the player moves west, which is no clock that ran ahead.
    const bool isAheadByAMoveWest = (stamp - localNow).totalHours() <= widestZoneGapInHours;
    return !isAheadByAMoveWest && GameManager::MonthDifference(stamp, localNow) > 0;
}

} // namespace game::RaidRetries
