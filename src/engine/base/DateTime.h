#pragma once

#include "engine/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a clock: ticks of 100 ns since 0001-01-01 00:00, and which clock it was. Comparing and subtracting
/// look at the ticks alone, so convert first when a local time meets a UTC one. Values stay within the years 1 to
/// 9999; the default is the earliest.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    /// Throws std::out_of_range if there is no such day or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

    static DateTime fromUnixSeconds(double seconds);
    static int daysInMonth(int year, int month);

    constexpr std::int64_t ticks() const { return count; }
    constexpr Kind kind() const { return clockKind; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;
    /// Midnight at the start of this day.
    DateTime date() const;
    TimeSpan timeOfDay() const { return TimeSpan(count % TimeSpan::ticksPerDay); }

    /// Since 1970-01-01, rounded down. A local time is converted first; an unspecified one counts as UTC.
    std::int64_t unixSeconds() const;
    std::int64_t unixMilliseconds() const;

    /// An unspecified time is taken to be of the other kind.
    DateTime toUtc() const;
    DateTime toLocal() const;

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addMinutes(double minutes) const { return *this + TimeSpan::fromMinutes(minutes); }
    DateTime addHours(double hours) const { return *this + TimeSpan::fromHours(hours); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }
    /// The 31st becomes the last day of a shorter month.
    DateTime addMonths(int months) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(count - other.count); }
    constexpr bool operator==(const DateTime& other) const { return count == other.count; }
    constexpr auto operator<=>(const DateTime& other) const { return count <=> other.count; }

    /// "2026-01-05T12:00:00.25" followed by "Z" (UTC), "+01:00" (local) or nothing.
    std::string toIso() const;
    /// By a pattern of yyyy yy MMMM MMM MM M dddd ddd dd d HH H mm ss fff; the rest is copied. Names are English.
    std::string format(std::string_view pattern) const;
    /// "01/05/2026 12:00:00", month first.
    std::string toString() const { return format("MM/dd/yyyy HH:mm:ss"); }
    /// Reads what `toIso` and `toString` write, also with a blank for the "T" or with no time, and also in double
    /// quotes. A text with an offset gives local time.
    static std::optional<DateTime> parse(std::string_view text);

private:
    std::int64_t count = 0;
    Kind clockKind = Kind::Unspecified;
};

} // namespace engine
