/*
 * Appends each field as text to one growing string, in the order of the calls, and toString wraps
 * that string in the outer braces. Each typed method turns its value into JSON text and ends in
 * json, directly or by way of number, and returns the body so that calls can be chained. The group
 * methods read the shared session of EventTrackingBase when they are called, so a body holds the
 * values of that moment.
 */
#include "game/foundation/online/analytics/EventBody.h"

#include "engine/base/Json.h"
#include "engine/base/Numbers.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"

#include <cmath>

namespace game {
namespace {

// JSON has no notation for NaN or infinity, and one such value would make the whole event
// unreadable.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

// The key is written unescaped and the value unquoted, so both must be valid as they stand. A key
// added twice appears twice.
EventBody& EventBody::json(std::string_view key, std::string_view value) {
    if (!fields.empty()) fields += ',';
    fields.append("\"").append(key).append("\":").append(value);
    return *this;
}

EventBody& EventBody::text(std::string_view key, std::string_view value) {
    return json(key, engine::Json(value).dump());
}

EventBody& EventBody::flag(std::string_view key, bool value) {
    return json(key, value ? "true" : "false");
}

EventBody& EventBody::integer(std::string_view key, std::int64_t value) {
    return json(key, engine::numberText(value));
}

EventBody& EventBody::number(std::string_view key, double value) {
    return json(key, engine::numberText(finiteOrZero(value)));
}

// Cuts towards zero, so 59.9 is written as 59. NaN and infinity pass through trunc unchanged and
// become zero in number.
EventBody& EventBody::seconds(std::string_view key, double value) {
    return number(key, std::trunc(value));
}

// 0.125 becomes 0.12 and 0.375 becomes 0.38. The format then keeps both decimals even where they
// are zero.
EventBody& EventBody::twoDecimals(std::string_view key, double value) {
    return json(key, engine::formatNumber(engine::roundEven(finiteOrZero(value), 2), "0.00"));
}

EventBody& EventBody::user() {
    return text("userId", UserController::GetUserId());
}

EventBody& EventBody::session() {
    return user().text("sessionId", EventTrackingBase::session.sessionId);
}

EventBody& EventBody::region() {
    return text("countryCode", EventTrackingBase::session.countryCode)
        .text("platform", EventTrackingBase::getPlatform());
}

EventBody& EventBody::timestamp() {
    return seconds("timestamp", EventTrackingBase::getUnixTimestamp());
}

EventBody& EventBody::playTimes() {
    seconds("timeInSession", EventTrackingBase::session.timePlayingSinceNewSession);
    seconds("totalTimePlaying", EventTrackingBase::getActualTotalTimePlayed());
    return integer("currentSession", EventTrackingBase::session.currentSession);
}

EventBody& EventBody::fightTimes() {
    seconds("totalTimePlaying", EventTrackingBase::getActualTotalTimePlayed());
    seconds("timeInSession", EventTrackingBase::session.timePlayingSinceNewSession);
    return integer("currentSession", EventTrackingBase::session.currentSession).timestamp();
}

} // namespace game
