#pragma once

#include "engine/base/Record.h"

#include <cstdint>
#include <string>

namespace game {

/// A timed factor on production: a stack of power-ups, one that was started, or a business's video boost. Its time
/// follows the wall clock.
class BoostInfo {
public:
    BoostInfo() = default;
    BoostInfo(std::string name, int amount, int factor, float durationInSeconds)
        : name(std::move(name)), amount(amount), factor(factor), durationInSeconds(durationInSeconds) {}
    /// With no time yet.
    static BoostInfo videoBoost() { return {"x2", 1, 2, 0}; }

    /// Power-ups of one name stack.
    std::string name;
    int amount = 0;
    int factor = 0;
    float durationInSeconds = 0;
    /// UTC; 0 while it does not run.
    std::int64_t startTimeTicksOfFirstBoost = 0;
    float totalBoostTimeInSeconds = 0;

    bool isRunning() const { return startTimeTicksOfFirstBoost != 0; }
    /// It was started, and its time is used up.
    bool timeEnded() const;
    /// With `adBoost`, stretched by the skills for longer videos; the real end does not move.
    float getRemainingBoostTimeInSeconds(bool adBoost) const;
    /// Adds to what is left, or starts anew.
    void addBoostDurationAndStartBoost(float seconds);
    /// Runs for `durationInSeconds`.
    void startBoostInList();
    /// The remaining time; empty when there is none.
    std::string ToString() const;

    /// "30M2X" for the factor 2 and 1800 seconds.
    static std::string getBoostInfoNameFromItemType(int factor, float duration);
    /// "30M", "1H" or "7D".
    static std::string getTimestringFromDurationInSeconds(float duration);
    /// The game's usual countdown: "1d:01h", "1h:01m", "0h:00m:59s".
    static std::string TimeSpanToString(double seconds);

    SAVED_FIELDS(name, amount, factor, durationInSeconds, startTimeTicksOfFirstBoost, totalBoostTimeInSeconds)

private:
    float elapsedSeconds() const;
};

} // namespace game
