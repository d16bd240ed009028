#include "engine/base/Clock.h"

#include "engine/base/WallClock.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;

TimeSpan machineOffsetAt(std::time_t instant) {
    std::tm parts{};
    localtime_r(&instant, &parts);
    return TimeSpan(parts.tm_gmtoff * TimeSpan::ticksPerSecond);
}

/// UTC needs no zone database, which keeps tests quick.
const date::time_zone* findZone(std::string_view name) {
    if (name == "UTC") return nullptr;
    try {
        return date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        throw std::invalid_argument("unknown time zone: " + std::string(name));
    }
}

/// The zone that the machine's local time follows, as the C library reads it: the one that TZ names, or else the
/// machine's own. None where that is no zone that the database knows, such as rules written out in TZ; the machine's
/// offsets then stand for its rules.
const date::time_zone* machineZone() {
    try {
        const char* named = std::getenv("TZ");
        if (!named) return date::current_zone();
        std::string_view name(named);
        if (name.starts_with(':')) name.remove_prefix(1);
        return date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

} // namespace

DateTime WallClock::utcNow() {
    const Clock& wall = clock();
    if (wall.simulated) return DateTime(wall.simulatedTicks, DateTime::Kind::Utc);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::fromUnixSeconds(0) + TimeSpan(sinceEpoch.count());
}

DateTime WallClock::localNow() {
    const DateTime utc = utcNow();
    return DateTime((utc + clock().utcOffsetAt(utc)).ticks(), DateTime::Kind::Local);
}

TimeSpan Clock::utcOffsetAt(DateTime utc) const {
    const std::int64_t instant = DateTime(utc.ticks(), DateTime::Kind::Utc).unixSeconds();
    if (!hasOwnZone) return machineOffsetAt(instant);
    const date::time_zone* rules = zone;
    if (!rules) return {};
    return TimeSpan(Ticks(rules->get_info(date::sys_seconds(std::chrono::seconds(instant))).offset).count());
}

void Clock::simulate(DateTime utcStart) {
    simulatedTicks = utcStart.ticks();
    simulated = true;
}

void Clock::shift(TimeSpan amount) {
    if (simulated) simulatedTicks = (WallClock::utcNow() + amount).ticks();
}

void Clock::setZone(std::string_view name) {
    zone = findZone(name);
    hasOwnZone = true;
}

DateTime Clock::localDayStart(DateTime localDate, DateTime notBefore) const {
    const date::time_zone* rules = hasOwnZone ? zone.load() : machineZone();
    const DateTime midnight(localDate.date().ticks(), DateTime::Kind::Local);
    if (!rules) return midnight.toUtc();

    const auto day =
        date::local_seconds(std::chrono::seconds((midnight - DateTime(1970, 1, 1)).ticks() / TimeSpan::ticksPerSecond));
    const auto atOffset = [day](std::chrono::seconds offset) {
        return date::sys_seconds(day.time_since_epoch() - offset);
    };
    const date::local_info info = rules->get_info(day);
    const auto earliest = DateTime(notBefore.ticks(), DateTime::Kind::Utc).unixSeconds();
    date::sys_seconds start = atOffset(info.first.offset);
    if (info.result == date::local_info::nonexistent) start = info.first.end;
    if (info.result == date::local_info::ambiguous && start.time_since_epoch().count() < earliest)
        start = atOffset(info.second.offset);
    return DateTime::fromUnixSeconds(static_cast<double>(start.time_since_epoch().count()));
}

void Clock::advance(double realSeconds) {
    unscaledDelta = static_cast<float>(realSeconds);
    scaledDelta = static_cast<float>(realSeconds * scale);
    unscaledSeconds += realSeconds;
    scaledSeconds += realSeconds * scale;
    ++frames;
    shift(TimeSpan::fromSeconds(realSeconds));
}

void Clock::setTimeScale(float newScale) {
    scale = newScale > 0 ? newScale : 0;
}

void Clock::reset() {
    simulate(DateTime(2026, 1, 5, 12));
    setZone("UTC");
    scale = 1;
    scaledDelta = unscaledDelta = 0;
    scaledSeconds = unscaledSeconds = 0;
    frames = 0;
}

Clock& clock() {
    static Clock instance;
    return instance;
}

} // namespace engine
