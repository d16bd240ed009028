#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The JSON text of one analytics event, built field by field. The gateway expects each kind of number in its own
/// notation; one that is not finite is written as zero.
class EventBody {
public:
    EventBody& text(std::string_view key, std::string_view value);
    EventBody& flag(std::string_view key, bool value);
    EventBody& integer(std::string_view key, std::int64_t value);
    EventBody& number(std::string_view key, double value);
    /// Without the fraction.
    EventBody& seconds(std::string_view key, double value);
    /// Halves go to the even neighbour.
    EventBody& twoDecimals(std::string_view key, double value);
    /// A value that is JSON already.
    EventBody& json(std::string_view key, std::string_view value);

    // The groups of fields that most streams share, filled from the present session.

    /// "userId"
    EventBody& user();
    /// "userId", "sessionId"
    EventBody& session();
    /// "countryCode", "platform"
    EventBody& region();
    EventBody& timestamp();
    /// "timeInSession", "totalTimePlaying", "currentSession"
    EventBody& playTimes();
    /// The same three with the total first, then "timestamp", as the fight streams have them.
    EventBody& fightTimes();

    std::string toString() const { return R"({"Data":{)" + fields + "}}"; }

private:
    std::string fields;
};

} // namespace game
