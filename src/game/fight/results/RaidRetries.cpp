#include "game/fight/results/RaidRetries.h"

#include "game/fight/FightManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/time/CalendarDays.h"
#include "game/foundation/time/GameClock.h"
#include "platform/files/Preferences.h"

namespace game::RaidRetries {
namespace {

constexpr std::string_view counterKey = "AttackButton";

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
    // The stamp is the player's local time, so the day turns at the player's midnight: read against the UTC date, it
    // let the free retry back at every look for hours each day west of Greenwich.
    if (!hasDayTurnedSince(FightManager::lastDay, Calendar::Local)) return;
    platform::preferences().setInt(counterKey, 0);
    FightManager::lastDay = GameClock::localNow().ticks();
}

} // namespace game::RaidRetries
