#pragma once

#include "engine/base/TimeSpan.h"
#include "game/foundation/state/Location.h"

namespace game {

/// The game's usual text of a remaining time: "1d:01h", "2h", "1h:01m", "0h:00m:59s".
std::string TimeSpanToString(engine::TimeSpan span);
inline std::string TimeSpanToString(double seconds) {
    return TimeSpanToString(engine::TimeSpan::fromSeconds(seconds));
}

/// What every countdown shows of the time left: whole seconds, to the nearest, so that the minutes and hours carry
/// what the seconds round up and no countdown reads 60 seconds. A time already past is zero.
engine::TimeSpan countdownLeft(double seconds);
/// That spelled out, with a blank at its end and the hours never folded into days: "5h 07m 09s ", "26h 00m 00s ".
std::string countdownText(double seconds);

/// Empty for an id that is no business.
std::string businessName(std::string_view sceneId);
/// These two are for the cities and the event.
std::string cityName(Location location);
std::string moneyName(Location location);

} // namespace game
