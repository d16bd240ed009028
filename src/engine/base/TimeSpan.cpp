/*
 * Builds spans from fractional amounts of a unit and adds or subtracts them, stopping at the ends
 * of the 64-bit range instead of overflowing.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Numbers.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

TimeSpan fromUnits(double amount, std::int64_t unit) {
    // The whole units apart from the fraction: a Unix time in ticks has more digits than a double.
    const double whole = std::trunc(amount);
    std::int64_t wholeTicks = 0;
    if (__builtin_mul_overflow(toInt64(whole), unit, &wholeTicks)) {
        return TimeSpan(amount > 0 ? Limits::max() : Limits::min());
    }
    // trunc leaves the fraction with the sign of the amount: -1.5 seconds is -10,000,000 ticks
    // plus -5,000,000.
    return TimeSpan(wholeTicks) + TimeSpan(toInt64(std::round((amount - whole) * static_cast<double>(unit))));
}

} // namespace

TimeSpan TimeSpan::fromMilliseconds(double milliseconds) {
    return fromUnits(milliseconds, ticksPerMillisecond);
}

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return fromUnits(seconds, ticksPerSecond);
}

TimeSpan TimeSpan::fromMinutes(double minutes) {
    return fromUnits(minutes, ticksPerMinute);
}

TimeSpan TimeSpan::fromHours(double hours) {
    return fromUnits(hours, ticksPerHour);
}

TimeSpan TimeSpan::fromDays(double days) {
    return fromUnits(days, ticksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only if both counts have the same sign, so either sign tells which end to
    // stop at.
    if (__builtin_add_overflow(count, other.count, &sum)) sum = other.count > 0 ? Limits::max() : Limits::min();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Taking away a negative count overflows upwards: zero less the lowest count gives the
    // highest.
    if (__builtin_sub_overflow(count, other.count, &rest)) rest = other.count < 0 ? Limits::max() : Limits::min();
    return TimeSpan(rest);
}

} // namespace engine
