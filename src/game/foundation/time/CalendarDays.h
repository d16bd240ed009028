#pragma once

#include "engine/base/DateTime.h"

namespace game {

/// Real seconds from the game's time until the local day of that date begins, by the zone's own rules, so that on the
/// night the clocks go forward 00:30 is 22.5 hours from the next midnight, and on the night they go back 24.5.
double secondsUntilLocalDay(engine::DateTime localDate);
/// Until the next local day begins.
double secondsToNextLocalDay();

} // namespace game
