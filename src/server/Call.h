#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "server/Message.h"
#include "wire/Database.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Where a server takes its time from. One that stands alone reads its machine's clock; the game's own takes the
/// game's clock, so that what the game shows as ended has ended for its server too. Called from the handlers' thread.
using Clock = std::function<engine::DateTime()>;
/// The machine's clock, in UTC.
engine::DateTime machineTime();

/// One request as its handler sees it. Whatever is missing or malformed ends the call as a bad request, so a handler
/// simply takes what it needs.
class Call {
public:
    Call(wire::Database& database, const Request& request, std::vector<std::string> values, engine::DateTime now);

    /// The caller, whose secret has been checked. Refuses the call if there is none.
    std::int64_t userId() const;
    bool hasUser() const { return user.has_value(); }
    /// Makes that user the caller if the account exists. Refuses the call if it does and the secret is not its own.
    void identify(std::string_view id, std::string_view apiSecret);

    /// The unescaped segments of the path that follow the form's key, the user's id and the secret.
    const std::string& value(std::size_t index) const;
    std::int64_t integer(std::size_t index) const;
    /// Refuses the call unless the value is a finite number: an infinity or NaN is no score.
    double number(std::size_t index) const;
    std::size_t valueCount() const { return values.size(); }

    engine::Json json() const { return engine::Json::parse(request.body); }
    const std::string& body() const { return request.body; }
    /// Empty if it is absent, as is the next.
    std::string header(std::string_view name) const;
    std::string query(std::string_view name) const;

    wire::Database& database;
    /// By the server's clock, taken as the call began.
    const engine::DateTime now;

private:
    const Request& request;
    std::vector<std::string> values;
    std::optional<std::int64_t> user;
};

/// A finite number, or its text in quotes as the game sends some. Refuses the call otherwise.
double finiteNumber(const engine::Json& value);

} // namespace server
