// What the game reports about itself: analytics events and the small reports.

#include "server/Topic.h"
#include "wire/Protocol.h"

namespace server {
namespace {

using engine::Json;

/// The server usually lives in the player's own data folder, which must not grow without end.
constexpr int eventsKept = 5000;

constexpr wire::Sql tables = R"(
    CREATE TABLE events (
        id INTEGER PRIMARY KEY,
        stream TEXT NOT NULL,
        user_id INTEGER REFERENCES users,
        received_at INTEGER NOT NULL,
        body TEXT NOT NULL
    );
)";

Answer record(Call& call, std::string_view stream, std::string_view body) {
    const wire::SqlValue user = call.hasUser() ? wire::SqlValue(call.userId()) : nullptr;
    const std::int64_t id =
        call.database.insert("INSERT INTO events (stream, user_id, received_at, body) VALUES (?, ?, ?, ?)",
                             {stream, user, call.now.unixSeconds(), body});
    call.database.execute("DELETE FROM events WHERE id <= ?", {id - eventsKept});
    return {};
}

/// A game that has no account yet posts its events too; they are recorded for nobody.
Answer recordEvent(Call& call) {
    call.identify(call.header("userId"), call.header("secret"));
    call.json().require(Json::Type::Object);
    return record(call, call.value(0), call.body());
}

Answer recordLowMemory(Call& call) {
    const Json report = Json::object(
        {{"build", call.value(0)}, {"device", call.value(1)}, {"os", call.value(2)}, {"runtime", call.value(3)}});
    return record(call, "saveOutOfMemory", report.dump());
}

Answer recordVideos(Call& call) {
    return record(call, "statistic_ads", Json::object({{"ads", call.value(0)}}).dump());
}

const AddTopic reports({
    .name = "reports",
    .needs = {"accounts"},
    .migrations = {tables},
    .forms = {{"saveOutOfMemory", recordLowMemory}, {"statistic_ads", recordVideos}},
    .routes = {{wire::eventPath, recordEvent, Method::Post}},
});

} // namespace
} // namespace server
