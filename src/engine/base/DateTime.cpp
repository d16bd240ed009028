/*
 * Does calendar arithmetic on a count of ticks since the first midnight of year 1, paired with a
 * kind that tells whose clock the count follows. Year, month and day are worked out anew from the
 * count through std::chrono. Zones come in through the shared clock's offsets in toUtc and
 * toLocal, which Unix times, toIso and parse build on. The constructor from ticks clamps to the
 * years 1 to 9999, while the one from calendar parts throws.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Clock.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr int lastYear = 9999;
constexpr std::size_t fractionDigits = 7;

constexpr std::int64_t ticksAtStartOf(chrono::sys_days day) {
    return (day - firstDay).count() * TimeSpan::ticksPerDay;
}

constexpr std::int64_t unixEpochTicks = ticksAtStartOf(chrono::sys_days());
constexpr std::int64_t lastTicks = ticksAtStartOf(chrono::year(lastYear + 1) / 1 / 1) - 1;

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

chrono::sys_days dayOf(DateTime time) {
    return firstDay + chrono::days(time.ticks() / TimeSpan::ticksPerDay);
}

chrono::year_month_day calendarDay(DateTime time) {
    return dayOf(time);
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

std::int64_t unixTimeIn(DateTime time, std::int64_t unit) {
    // Only a Local time is converted. Clock::utcOffsetAt relies on this: it asks a Utc time for
    // its unixSeconds, and a conversion there would call it again.
    const DateTime utc = time.kind() == DateTime::Kind::Local ? time.toUtc() : time;
    // The two counts are divided separately so that times before 1970 round down: half a second
    // before the epoch gives -1, not 0.
    return utc.ticks() / unit - unixEpochTicks / unit;
}

std::string offsetText(TimeSpan offset) {
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.hours()),
                       std::abs(offset.minutes()));
}

std::string numberOrName(int number, std::string_view name, std::size_t width) {
    // One or two letters give the number, three the short name and more the full one: for January,
    // M gives 1, MM 01, MMM Jan and MMMM January.
    if (width <= 2) return fmt::format("{:0{}}", number, width);
    return std::string(width == 3 ? name.substr(0, 3) : name);
}

/// The text for a run of one letter in a pattern.
std::string formatPart(DateTime time, std::string_view run) {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
    case 'y': return padded(run.size() <= 2 ? time.year() % 100 : time.year());
    case 'M': return numberOrName(time.month(), monthNames.at(static_cast<std::size_t>(time.month() - 1)), run.size());
    case 'd': return numberOrName(time.day(), dayNames.at(static_cast<std::size_t>(time.dayOfWeek())), run.size());
    case 'H': return padded(time.hour());
    case 'm': return padded(time.minute());
    case 's': return padded(time.second());
    // The fraction is cut, not rounded: at 1239999 ticks past the second, fff gives 123.
    case 'f': return fmt::format("{:07}", time.ticks() % TimeSpan::ticksPerSecond).substr(0, run.size());
    default: return std::string(run);
    }
}

DateTime inZone(DateTime written, std::string_view zone) {
    if (zone.empty()) return written;
    const DateTime asUtc(written.ticks(), DateTime::Kind::Utc);
    if (zone == "Z") return asUtc;
    // The pattern in parse fixes the shape +hh:mm. An offset ahead of UTC is subtracted:
    // 12:00+02:00 is 10:00 UTC, which then becomes local time.
    const int minutes = parseInt(zone.substr(1, 2)).value_or(0) * 60 + parseInt(zone.substr(4)).value_or(0);
    return asUtc.addMinutes(zone.front() == '-' ? minutes : -minutes).toLocal();
}

} // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : count(std::clamp<std::int64_t>(ticks, 0, lastTicks)), clockKind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : clockKind(kind) {
    // The tests stop at the first failure, so daysInMonth is asked only about a valid year and
    // month.
    const bool dayExists =
        within(year, 1, lastYear) && within(month, 1, 12) && within(day, 1, daysInMonth(year, month));
    const bool timeExists = within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
    if (!dayExists || !timeExists) throw std::out_of_range("there is no such date or time");
    count = ticksAtStartOf(chrono::year(year) / month / day) + hour * TimeSpan::ticksPerHour +
            minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
}

DateTime DateTime::fromUnixSeconds(double seconds) {
    return DateTime(unixEpochTicks, Kind::Utc).addSeconds(seconds);
}

int DateTime::daysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::year() const {
    return int{calendarDay(*this).year()};
}

int DateTime::month() const {
    return static_cast<int>(unsigned{calendarDay(*this).month()});
}

int DateTime::day() const {
    return static_cast<int>(unsigned{calendarDay(*this).day()});
}

DayOfWeek DateTime::dayOfWeek() const {
    return static_cast<DayOfWeek>(chrono::weekday(dayOf(*this)).c_encoding());
}

int DateTime::dayOfYear() const {
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::date() const {
    return *this - timeOfDay();
}

std::int64_t DateTime::unixSeconds() const {
    return unixTimeIn(*this, TimeSpan::ticksPerSecond);
}

std::int64_t DateTime::unixMilliseconds() const {
    return unixTimeIn(*this, TimeSpan::ticksPerMillisecond);
}

DateTime DateTime::toUtc() const {
    if (clockKind == Kind::Utc) return *this;
    // The offset belongs to the instant that is being sought; the second try is right near a change to summer time.
    const DateTime guess = *this - clock().utcOffsetAt(*this);
    // In Berlin, on the day summer time begins at 01:00 UTC, local 01:30 is first read as 01:30
    // UTC with offset +2, which gives the guess 23:30 the day before. The offset there is +1, and
    // the result is 00:30 UTC.
    return DateTime((*this - clock().utcOffsetAt(guess)).ticks(), Kind::Utc);
}

// A time of any kind but Local is taken as UTC here, whereas toUtc takes any kind but Utc as local
// time.
DateTime DateTime::toLocal() const {
    if (clockKind == Kind::Local) return *this;
    return DateTime((*this + clock().utcOffsetAt(*this)).ticks(), Kind::Local);
}

DateTime DateTime::addMonths(int months) const {
    const std::int64_t monthNumber = std::int64_t{year()} * 12 + month() - 1 + months;
    // Months are counted from year 0: January 2026 is 24312, and 13 months later is 24325, which
    // is year 2027 with remainder 1, so February. The clamp keeps the result between January of
    // year 1 and December 9999.
    const int bounded = static_cast<int>(std::clamp<std::int64_t>(monthNumber, 12, lastYear * 12 + 11));
    const int newYear = bounded / 12;
    const int newMonth = bounded % 12 + 1;
    // A day that the new month lacks becomes its last one: 31 January plus one month is 28 or 29
    // February.
    const int newDay = std::min(day(), daysInMonth(newYear, newMonth));
    return DateTime(newYear, newMonth, newDay, 0, 0, 0, clockKind) + timeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime((TimeSpan(count) + span).ticks(), clockKind);
}

std::string DateTime::toIso() const {
    std::string text = format("yyyy-MM-ddTHH:mm:ss");
    if (count % TimeSpan::ticksPerSecond != 0) {
        text += format(".fffffff");
        // Half a second is first .5000000 and then .5. The test above ensures a digit other than
        // zero, so the cut stays behind the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (clockKind == Kind::Utc) text += 'Z';
    if (clockKind == Kind::Local) text += offsetText(*this - toUtc());
    return text;
}

std::string DateTime::format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated, so dd.MM falls into dd, a point and MM. Characters
        // without a meaning, such as the T in toIso, are copied.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        text += formatPart(*this, run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    static const Regex monthFirst(R"(^(\d\d?)/(\d\d?)/(\d{4}))");
    static const Regex iso(
        R"(^(\d{4})-(\d\d?)-(\d\d?)(?:[T ](\d\d?):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(Z|[+-]\d\d:\d\d)?)?$)");

    text = trim(text);
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    // 3/7/2026 becomes 2026-3-7, and whatever follows the date is kept, so that one pattern checks
    // both notations.
    const auto groups = iso.find(monthFirst.replaceAll(text, R"(\3-\1-\2)"));
    if (!groups) return std::nullopt;

    const auto number = [&](std::size_t group) { return parseInt(groups->at(group)).value_or(0); };
    std::string fraction = groups->at(7);
    // Filled up or cut to seven digits, the fraction is a number of ticks: 5 becomes 5000000, half
    // a second.
    fraction.resize(fractionDigits, '0');
    try {
        // The pattern checks only the digits' number and places. A date such as 30 February makes
        // this constructor throw, and parse then returns nothing.
        const DateTime whole(number(1), number(2), number(3), number(4), number(5), number(6));
        return inZone(whole + TimeSpan(parseInt(fraction).value_or(0)), groups->at(8));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

} // namespace engine
