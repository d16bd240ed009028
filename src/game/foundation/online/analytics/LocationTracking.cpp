/*
 * Looks up where the player is over HTTP and passes the country on to the analytics session.
 * Request sends the query, parseResult stores a good answer in both _location and
 * EventTrackingBase::session, and parseHTTPError fills only _location, with placeholders.
 * isLookupNeeded judges by the session alone, so it needs no instance.
 */
#include "game/foundation/online/analytics/LocationTracking.h"

#include "engine/Engine.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/util/VexLogger.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <array>

namespace game {
namespace {

using Location = LocationTracking::Location;

constexpr double oneDayInSeconds = 86400;

/// The lookup service's address; if it is empty, the game server answers.
const wire::Setting<std::string> locationService{"locationService", ""};

struct TextField {
    std::string_view answerKey;
    std::string Location::* member;
};

// A new string member of Location needs a row here, or it is neither read from an answer nor
// overwritten after a failed request.
constexpr std::array<TextField, 10> textFields{{
    {"ip", &Location::ipAdress},
    {"type", &Location::ipType},
    {"continent_code", &Location::continentCode},
    {"continent_name", &Location::continentName},
    {"country_code", &Location::countryCode},
    {"country_name", &Location::countryName},
    {"region_code", &Location::regionCode},
    {"region_name", &Location::regionName},
    {"city", &Location::city},
    {"zip", &Location::zip},
}};

Location readLocation(const engine::Json& answer) {
    Location location{.latitude = answer.at("latitude").asDouble(), .longitude = answer.at("longitude").asDouble()};
    for (const auto& [answerKey, member] : textFields)
        location.*member = answer[answerKey].text();
    return location;
}

} // namespace

LocationTracking& LocationTracking::getInstance() {
    return keptObject("LocationTracking").getOrAdd<LocationTracking>();
}

bool LocationTracking::isLookupNeeded() {
    const AnalyticsSession& session = EventTrackingBase::session;
    const double age = EventTrackingBase::getUnixTimestamp() - session.timestampSinceLastLocationRequest;
    // An age of exactly 86400 seconds still counts as fresh, 86401 does not. An empty country or
    // "123", the text of unknown, calls for a lookup at any age.
    return age > oneDayInSeconds || session.countryCode.empty() || session.countryCode == std::to_string(unknown);
}

LocationTracking::LocationTracking()
    : FormBase(locationService.get().empty() ? wire::serverOrigin() : locationService.get()) {}

engine::RoutineHandle LocationTracking::Request() {
    return sendGet(
        fmt::format("{}?access_key={}", wire::locationPath, engine::uriEscape(wire::locationAccessKey.get())));
}

void LocationTracking::parseResult(const std::string& text) {
    try {
        // A JsonError thrown by readLocation skips the assignment, so _location and the session
        // both keep their earlier values.
        _location = readLocation(engine::Json::parse(text));
    } catch (const engine::JsonError& error) {
        VexLogger::Error(std::string("createLocationObject failed with error messafe = ") + error.what());
        return;
    }
    AnalyticsSession& session = EventTrackingBase::session;
    session.countryCode = _location.countryCode;
    session.locationRequestIsDone = true;
    // Restarts the day that isLookupNeeded measures.
    session.timestampSinceLastLocationRequest = EventTrackingBase::getUnixTimestamp();
    VexLogger::Info("location has value = " + _location.countryCode);
}

void LocationTracking::parseHTTPError(const platform::HttpResponse& response) {
    FormBase::parseHTTPError(response);
    // Both coordinates become 123, and the loop below writes "123" into each text. The session is
    // not touched, so isLookupNeeded goes on judging by what it held before.
    _location = {.latitude = unknown, .longitude = unknown};
    for (const TextField& field : textFields)
        _location.*field.member = std::to_string(unknown);
}

} // namespace game
