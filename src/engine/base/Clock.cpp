#include "engine/base/Clock.h"

#include "engine/base/State.h"
#include "engine/base/WallClock.h"

#include <date/tz.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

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

/// The kernel names each start of the machine anew; the name stays while the machine runs, suspended or not.
std::string machineBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

std::optional<TimeSpan> readBootClock() {
    timespec reading{};
    if (clock_gettime(CLOCK_BOOTTIME, &reading) != 0) return std::nullopt;
    const auto sinceBoot = std::chrono::seconds(reading.tv_sec) + std::chrono::nanoseconds(reading.tv_nsec);
    return TimeSpan(std::chrono::duration_cast<Ticks>(sinceBoot).count());
}

/// The machine's own name for its start, where it gives one and keeps a boot clock that counts from it.
std::string namedBoot() {
    static const std::string id = readBootClock() ? machineBootId() : std::string();
    return id;
}

/// A name for this run alone, which a reset of the game's state names anew: where the machine names no start, each
/// run is one, within which the boot clock still counts.
std::string runsBoot() {
    static std::mutex guard;
    static std::string& name = state<std::string>();
    const std::scoped_lock lock(guard);
    if (name.empty()) {
        std::random_device device;
        name = fmt::format("run {:016x}", std::uniform_int_distribution<std::uint64_t>()(device));
    }
    return name;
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

TimeSpan WallClock::bootNow() {
    const Clock& machine = clock();
    if (machine.simulated) return machine.bootReading();
    // Without a boot clock the run's own steady clock counts, which leaves suspend out, within the run that names it.
    if (const std::optional<TimeSpan> reading = readBootClock()) return *reading;
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return TimeSpan(std::chrono::duration_cast<Ticks>(sinceStart).count());
}

std::string WallClock::bootId() {
    const Clock& machine = clock();
    if (machine.simulated && machine.simulatedBootNamed) return fmt::format("simulated start {}", machine.bootNumber());
    if (!machine.simulated && !namedBoot().empty()) return namedBoot();
    return runsBoot();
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

void Clock::pass(TimeSpan amount) {
    if (!simulated) return;
    shift(amount);
    simulatedBootTicks += amount.ticks();
}

void Clock::reboot() {
    simulateBoot(simulatedBoot + 1, {});
}

void Clock::simulateBoot(std::int64_t number, TimeSpan reading) {
    simulatedBoot = number;
    simulatedBootTicks = reading.ticks();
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
    pass(TimeSpan::fromSeconds(realSeconds));
}

void Clock::setTimeScale(float newScale) {
    scale = newScale > 0 ? newScale : 0;
}

void Clock::reset() {
    simulate(DateTime(2026, 1, 5, 12));
    simulateBoot(1, {});
    simulateBootId(true);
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
