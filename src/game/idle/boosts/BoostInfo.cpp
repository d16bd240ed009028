/*
 * Keeps the time of a boost as a start tick and a total length, from which the remaining time is
 * computed whenever it is asked for. Nothing counts down, so time also passes while the game is
 * closed. A start tick of 0 means not running, and methods that use the elapsed time check that
 * first.
 */
#include "game/idle/boosts/BoostInfo.h"

#include "engine/base/DateTime.h"
#include "engine/base/Numbers.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/time/GameClock.h"
#include "game/idle/values/Bonuses.h"

namespace game {

using engine::DateTime;

bool BoostInfo::timeEnded() const {
    return isRunning() && elapsedSeconds() > totalBoostTimeInSeconds;
}

float BoostInfo::getRemainingBoostTimeInSeconds(bool adBoost) const {
    if (!isRunning() || timeEnded()) return 0;

    const float remaining = totalBoostTimeInSeconds - elapsedSeconds();
    return adBoost ? remaining * static_cast<float>(bonuses::longerVideoBoost()) : remaining;
}

// An active boost keeps its start and gets a longer total: 7200 seconds with 3000 elapsed, plus
// 3000, gives 10200 in total and 7200 left. An ended one gets a new start and a total of 0 first,
// or the time since its end would eat into the new seconds.
void BoostInfo::addBoostDurationAndStartBoost(float seconds) {
    if (!isRunning() || timeEnded()) {
        startTimeTicksOfFirstBoost = GameClock::utcNow().ticks();
        totalBoostTimeInSeconds = 0;
    }
    durationInSeconds += seconds;
    totalBoostTimeInSeconds += seconds;
}

void BoostInfo::startBoostInList() {
    if (!isRunning()) startTimeTicksOfFirstBoost = GameClock::utcNow().ticks();
    totalBoostTimeInSeconds = durationInSeconds;
}

std::string BoostInfo::ToString() const {
    const float remaining = getRemainingBoostTimeInSeconds(true);
    return remaining > 0 ? TimeSpanToString(remaining) : std::string();
}

std::string BoostInfo::getBoostInfoNameFromItemType(int factor, float duration) {
    return getTimestringFromDurationInSeconds(duration) + engine::numberText(factor) + "X";
}

// The limits belong to the larger unit: 3600 seconds give "1H" and 86400 give "1D".
std::string BoostInfo::getTimestringFromDurationInSeconds(float duration) {
    if (duration < 3600) return engine::numberText(duration / 60) + "M";
    if (duration < 86400) return engine::numberText(duration / 3600) + "H";
    return engine::numberText(duration / 86400) + "D";
}

std::string BoostInfo::TimeSpanToString(double seconds) {
    // The qualifier is needed, as the member hides the free function of the same name and would
    // call itself without end.
    return game::TimeSpanToString(seconds);
}

float BoostInfo::elapsedSeconds() const {
    return static_cast<float>(GameClock::since(startTimeTicksOfFirstBoost).totalSeconds());
}

} // namespace game
