#pragma once

#include "engine/base/DateTime.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace date {
class time_zone;
}

namespace engine {

/// The game's only source of time. The wall clock is the machine's, or a simulated one that moves with the frames;
/// it may be set and read from any thread, and is read through `WallClock`. Frame time belongs to the main thread.
///
/// Beside the wall clock, which anyone may set, runs the boot clock: the real time since the machine started, suspend
/// included, which nothing sets, named by the start it counts from; `WallClock` reads it too. A simulated wall clock
/// comes with a simulated boot clock, which real time moves and a move of the wall clock leaves alone.
class Clock {
public:
    /// How far local time is ahead of UTC at that instant.
    TimeSpan utcOffsetAt(DateTime utc) const;

    /// Leaves the machine's clock: from now on the wall time is `utcStart` plus what `advance` and `shift` add.
    void simulate(DateTime utcStart);
    bool isSimulated() const { return simulated; }
    /// Moves a simulated wall clock, as a player does who sets the date. Frame time and the boot clock are not touched.
    void shift(TimeSpan amount);
    /// Lets real time pass on a simulated machine: its wall clock and its boot clock move on together. Frame time is
    /// not touched.
    void pass(TimeSpan amount);
    /// Restarts the simulated machine: its boot clock starts again from nothing, under another name.
    void reboot();
    /// The simulated machine's start, counted from one, and its boot clock's reading: for a simulation that goes on
    /// from where another stopped.
    std::int64_t bootNumber() const { return simulatedBoot; }
    TimeSpan bootReading() const { return TimeSpan(simulatedBootTicks); }
    void simulateBoot(std::int64_t number, TimeSpan reading);
    /// Whether the simulated machine names its start, as a machine without a readable boot id does not.
    void simulateBootId(bool readable) { simulatedBootNamed = readable; }
    /// Takes a zone such as "Europe/Berlin" in place of the machine's. Throws std::invalid_argument if it is unknown.
    void setZone(std::string_view name);
    /// The first instant, in UTC and not before `notBefore`, at which the local day of that date begins by the zone's
    /// own rules: where the clocks jump over midnight, the day begins at the jump; where they go back over it, at the
    /// first midnight that has not passed.
    DateTime localDayStart(DateTime localDate, DateTime notBefore) const;

    /// Starts a frame that comes `realSeconds` after the last one.
    void advance(double realSeconds);
    float deltaTime() const { return scaledDelta; }
    float unscaledDeltaTime() const { return unscaledDelta; }
    /// Seconds of game time since the start; it stands still while the time scale is zero.
    double time() const { return scaledSeconds; }
    double unscaledTime() const { return unscaledSeconds; }
    float timeScale() const { return scale; }
    void setTimeScale(float newScale);
    std::int64_t frameCount() const { return frames; }

    /// For tests: frame time zero, time scale one, a simulated wall clock at 2026-01-05 12:00 in the zone UTC, and the
    /// simulated machine's first start just now, named.
    void reset();

private:
    friend class WallClock;

    std::atomic<bool> simulated = false;
    std::atomic<std::int64_t> simulatedTicks = 0;
    std::atomic<std::int64_t> simulatedBoot = 1;
    std::atomic<std::int64_t> simulatedBootTicks = 0;
    std::atomic<bool> simulatedBootNamed = true;
    std::atomic<bool> hasOwnZone = false;
    std::atomic<const date::time_zone*> zone = nullptr; // None for UTC.

    float scale = 1;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    double scaledSeconds = 0;
    double unscaledSeconds = 0;
    std::int64_t frames = 0;
};

Clock& clock();

} // namespace engine
