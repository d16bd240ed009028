/*
 * Turns times, scene ids and locations into text in the player's language. Unit letters and names
 * come from `localize`, except in `countdownText`, which writes its own h, m and s. That one goes
 * through `countdownLeft`, so what it spells out is already clamped and rounded.
 */
#include "game/foundation/text/CommonTexts.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "game/foundation/text/ScriptTexts.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace game {

std::string TimeSpanToString(engine::TimeSpan span) {
    span = std::max(span, engine::TimeSpan());
    std::string text;
    const auto append = [&text](int number, std::string_view unitKey) {
        text += (text.empty() ? std::to_string(number) : fmt::format(":{:02}", number)) + localize(unitKey);
    };

    // Minutes appear only below a day and seconds only below an hour: 1 h 0 min 20 s gives "1h",
    // and 25 h 30 min gives "1d:01h".
    const bool showsMinutes = span.days() == 0;
    const bool showsSeconds = showsMinutes && span.hours() == 0 && span.seconds() > 0;
    if (span.days() > 0) append(span.days(), "DaysShortcut");
    // Below a day the hours stand even at 0, so the text is never empty: a zero span gives "0h",
    // five minutes "0h:05m".
    if (span.hours() > 0 || span.days() == 0) append(span.hours(), "HoursShortcut");
    if (showsSeconds || (showsMinutes && span.minutes() > 0)) append(span.minutes(), "MinutesShortcut");
    if (showsSeconds) append(span.seconds(), "SecondsShortcut");
    return text;
}

engine::TimeSpan countdownLeft(double seconds) {
    return engine::TimeSpan::fromSeconds(engine::roundEven(std::max(seconds, 0.0)));
}

std::string countdownText(double seconds) {
    const engine::TimeSpan left = countdownLeft(seconds);
    return fmt::format("{}h {:02}m {:02}s ", engine::toInt(left.totalHours()), left.minutes(), left.seconds());
}

std::string businessName(std::string_view sceneId) {
    // clang-format off
    static const std::map<std::string_view, std::string_view> keys{
        {"A1", "1637"},       {"B1", "business_5"}, {"D1", "business_4"}, {"E1", "1638"},       {"F1", "business_6"},
        {"A2", "1639"},       {"B2", "1640"},       {"D2", "731"},        {"E2", "734"},        {"F2", "union"},
        {"A3", "business_7"}, {"B3", "business_8"}, {"D3", "business_4"}, {"E3", "business_3"}, {"F3", "701"},
        {"A4", "business_3"}, {"B4", "701"},        {"D4", "733"},        {"E4", "734"},        {"F4", "735"},
        {"A5", "733"},        {"B5", "1642"},       {"D5", "business_3"}, {"E5", "business_4"}, {"F5", "1643"}};
    // clang-format on
    const auto entry = keys.find(sceneId);
    // An unknown id returns before `localize`, which would report a fault and give the missing-key
    // mark.
    return entry == keys.end() ? std::string() : localize(entry->second);
}

std::string cityName(Location location) {
    // The enumerator's own name is part of the text key, so renaming one means renaming its keys
    // too.
    return localize(engine::enumName(location) + "Name");
}

std::string moneyName(Location location) {
    return localize(engine::enumName(location) + "Money");
}

} // namespace game
