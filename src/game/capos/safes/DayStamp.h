#pragma once

#include "engine/base/DateTime.h"
#include "game/foundation/time/GameClock.h"

namespace game {

/// Whether the UTC day has moved on since the stamp. A stamp in a later month than today counts as well, so that a
/// clock that once ran far ahead locks nothing for good.
inline bool isNewDaySince(engine::DateTime stamp) {
    const engine::DateTime today = GameClock::utcNow().date();
    const int monthsAhead = (stamp.year() - today.year()) * 12 + stamp.month() - today.month();
    return stamp.date() < today || monthsAhead > 0;
}

} // namespace game
