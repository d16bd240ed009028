/*
 * Works out a voucher's payout and writes durations as short, localized text.
 */
#include "game/idle/boosts/InstantCash.h"

#include "engine/base/TimeSpan.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/idle/IdleManager.h"

#include <fmt/format.h>

namespace game {

double InstantCash::rewardAt(double cashRate) const {
    return IdleManager::dividendIdleCash * cashRate * static_cast<double>(durationInSeconds);
}

std::string InstantCash::TimeSpanToString(double seconds) {
    const auto span = engine::TimeSpan::fromSeconds(seconds);
    std::string text;
    const auto append = [&text](int number, std::string_view unitKey) {
        // The first part stands plain, and later ones get a colon and at least two digits, as in
        // "1h:05m".
        text += (text.empty() ? std::to_string(number) : fmt::format(":{:02}", number)) + localize(unitKey);
    };

    if (span.days() >= 1) append(span.days(), "DaysShortcut");
    if (span.hours() >= 1) append(span.hours(), "HoursShortcut");
    // From one day up, minutes and seconds are dropped: 90061 seconds become "1d:01h".
    if (span.days() != 0) return text;

    if (span.minutes() >= 1) append(span.minutes(), "MinutesShortcut");
    // Seconds appear below one hour only, so 3605 gives "1h". The check for empty text makes a
    // zero duration read "0s" instead of nothing.
    if (span.hours() == 0 && (span.seconds() != 0 || text.empty())) append(span.seconds(), "SecondsShortcut");
    return text;
}

} // namespace game
