/*
 * Holds a length of time as one signed 64-bit count of ticks, which comparison and the conversions
 * work from. Amounts in other units come in through the `from` functions as doubles. They go out
 * either as whole parts for a countdown or as fractional totals: 36 hours have `days()` 1 and
 * `hours()` 12, but `totalDays()` 1.5.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in ticks of 100 ns, the unit of the save files. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer does not turn into a span unnoticed.
    constexpr explicit TimeSpan(std::int64_t ticks) : count(ticks) {}

    static TimeSpan fromMilliseconds(double milliseconds);
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);

    constexpr std::int64_t ticks() const { return count; }

    /// The parts of a countdown: 90 minutes have `hours()` 1 and `minutes()` 30. All are negative in a negative span.
    constexpr int days() const { return static_cast<int>(count / ticksPerDay); }
    constexpr int hours() const { return static_cast<int>(count / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(count / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(count / ticksPerSecond % 60); }
    // The remainder is taken before the cast, since a long span's total milliseconds wouldn't fit
    // an int.
    constexpr int milliseconds() const { return static_cast<int>(count / ticksPerMillisecond % 1000); }

    constexpr double totalDays() const { return in(ticksPerDay); }
    constexpr double totalHours() const { return in(ticksPerHour); }
    constexpr double totalMinutes() const { return in(ticksPerMinute); }
    constexpr double totalSeconds() const { return in(ticksPerSecond); }
    constexpr double totalMilliseconds() const { return in(ticksPerMillisecond); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // A double holds every count exactly up to 2^53 ticks, about 28.5 years; longer spans may be
    // rounded.
    constexpr double in(std::int64_t unit) const { return static_cast<double>(count) / static_cast<double>(unit); }

    std::int64_t count = 0;
};

} // namespace engine
