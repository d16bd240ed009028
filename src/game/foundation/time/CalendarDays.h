#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

namespace game {

/// Where the days of a stamp begin: at midnight UTC, or at the player's own midnight.
enum class Calendar { Utc, Local };

/// Whole calendar months from `right` to `left`: (year × 12 + month) of the first less that of the second.
int MonthDifference(engine::DateTime left, engine::DateTime right);

/// Whether a day of that calendar has begun between the stamp and `now`, both read in it: the stamp was never set, or
/// `now` falls on a later date, or the stamp lies in a later month than `now`. A clock that ran ahead left such a
/// stamp, and it must not hold the day back for a month. Local time also goes back when the player moves west, by a day
/// and two hours at most, which is no clock that ran ahead: a local stamp no further ahead than that still waits.
bool hasDayTurned(std::int64_t stampTicks, engine::DateTime now, Calendar calendar);
/// The same at the game's time.
bool hasDayTurnedSince(std::int64_t stampTicks, Calendar calendar);

/// Real seconds from the game's time until the local day of that date begins, by the zone's own rules, so that on the
/// night the clocks go forward 00:30 is 22.5 hours from the next midnight, and on the night they go back 24.5.
double secondsUntilLocalDay(engine::DateTime localDate);
/// Until the next local day begins.
double secondsToNextLocalDay();

} // namespace game
