/*
 * Decides whether a stamp's calendar day is over and how long until a local day begins, reading
 * the present from `GameClock`.
 */
#include "game/foundation/time/CalendarDays.h"

#include "engine/base/Clock.h"
#include "game/foundation/time/GameClock.h"

#include <algorithm>

namespace game {

namespace {

constexpr int monthsPerYear = 12;
/// From the zone furthest ahead of UTC to the one furthest behind it.
constexpr double widestZoneGapInHours = 26;

} // namespace

int MonthDifference(engine::DateTime left, engine::DateTime right) {
    // Days do not count: 1 January 2025 against 31 December 2024 gives 12 + 1 - 12 = 1.
    return (left.year() - right.year()) * monthsPerYear + left.month() - right.month();
}

bool hasDayTurned(std::int64_t stampTicks, engine::DateTime now, Calendar calendar) {
    const engine::DateTime stamp(stampTicks);
    if (stampTicks == 0 || now.date() > stamp.date()) return true;
    // With a stamp of 1 February 00:30 and now 31 January 23:00, the lead is 1.5 hours: a local
    // stamp still waits, a UTC one counts as turned.
    const bool isAheadByAMoveWest = calendar == Calendar::Local && (stamp - now).totalHours() <= widestZoneGapInHours;
    return !isAheadByAMoveWest && MonthDifference(stamp, now) > 0;
}

bool hasDayTurnedSince(std::int64_t stampTicks, Calendar calendar) {
    return hasDayTurned(stampTicks, calendar == Calendar::Utc ? GameClock::utcNow() : GameClock::localNow(), calendar);
}

double secondsUntilLocalDay(engine::DateTime localDate) {
    const engine::DateTime now = GameClock::utcNow();
    const engine::DateTime start = engine::clock().localDayStart(localDate, now);
    // A day that has already begun gives 0.
    return std::max((start - now).totalSeconds(), 0.0);
}

double secondsToNextLocalDay() {
    return secondsUntilLocalDay(GameClock::today().addDays(1));
}

} // namespace game
