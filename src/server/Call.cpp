/*
 * Gives a handler its request's values, converted on demand, and breaks off with a thrown Refusal
 * where one is missing or malformed. The caller stays unset until identify() has matched a secret,
 * and userId() refuses until then.
 */
#include "server/Call.h"

#include "engine/base/Strings.h"
#include "engine/base/WallClock.h"
#include "wire/Crypto.h"
#include "wire/Protocol.h"

#include <cmath>

namespace server {
namespace {

std::string entryOf(const std::map<std::string, std::string>& entries, const std::string& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? std::string() : found->second;
}

} // namespace

engine::DateTime machineTime() {
    return engine::WallClock::utcNow();
}

Call::Call(wire::Database& database, const Request& request, std::vector<std::string> values, engine::DateTime now)
    : database(database), now(now), request(request), values(std::move(values)) {}

std::int64_t Call::userId() const {
    if (!user) throw Refusal(Status::Forbidden, "unknown user");
    return *user;
}

void Call::identify(std::string_view id, std::string_view apiSecret) {
    // An id that is no number, or that names no account, leaves the caller unset without a
    // refusal; hasUser() then tells the two outcomes apart.
    const std::optional<std::int64_t> number = engine::parseInt64(id);
    if (!number) return;
    const auto account = database.queryRow("SELECT secret FROM users WHERE id = ?", {*number});
    if (!account) return;

    const std::optional<std::string> secret = wire::readApiSecret(apiSecret);
    if (!secret || !wire::secretsEqual(*secret, account->at(0).text()))
        throw Refusal(Status::Forbidden, "wrong secret");
    // Set last, so that a caller is known only after the secret has matched.
    user = number;
}

const std::string& Call::value(std::size_t index) const {
    // Indexes start at zero: with two values, 1 is the last that is taken and 2 is refused.
    if (index >= values.size()) throw Refusal(Status::BadRequest, "a value is missing");
    return values[index];
}

std::int64_t Call::integer(std::size_t index) const {
    const std::optional<std::int64_t> number = engine::parseInt64(value(index));
    if (!number) throw Refusal(Status::BadRequest, "a value is not a whole number");
    return *number;
}

double Call::number(std::size_t index) const {
    const std::optional<double> number = engine::parseDouble(value(index));
    if (!number || !std::isfinite(*number)) throw Refusal(Status::BadRequest, "a value is not a finite number");
    return *number;
}

std::string Call::header(std::string_view name) const {
    // The keys are in lower case, so the name has to be too: "Content-Type" is looked up as
    // "content-type". Query names keep their case.
    return entryOf(request.headers, engine::toLower(name));
}

std::string Call::query(std::string_view name) const {
    return entryOf(request.query, std::string(name));
}

double finiteNumber(const engine::Json& value) {
    const double number = value.toDouble();
    if (!std::isfinite(number)) throw Refusal(Status::BadRequest, "a value is not a finite number");
    return number;
}

} // namespace server
