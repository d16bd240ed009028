#include "game/foundation/time/CalendarDays.h"

#include "engine/base/Clock.h"
#include "game/foundation/time/GameClock.h"

#include <algorithm>

namespace game {

double secondsUntilLocalDay(engine::DateTime localDate) {
    const engine::DateTime now = GameClock::utcNow();
    const engine::DateTime start = engine::clock().localDayStart(localDate, now);
    return std::max((start - now).totalSeconds(), 0.0);
}

double secondsToNextLocalDay() {
    return secondsUntilLocalDay(GameClock::today().addDays(1));
}

} // namespace game
