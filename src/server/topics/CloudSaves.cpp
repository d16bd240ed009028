// The last upload of each player's save files, kept as the very text that was sent.

#include "server/Topic.h"

namespace server {
namespace {

/// A player's save on the server. The game's saves of its last chapter weigh about 200 kB.
constexpr std::size_t maxSaveBytes = 4 * kilobyte * kilobyte;

constexpr wire::Sql tables = R"(
    CREATE TABLE cloud_saves (
        user_id INTEGER PRIMARY KEY REFERENCES users,
        files TEXT NOT NULL,
        saved_at INTEGER NOT NULL
    );
)";

Answer storeSave(Call& call) {
    if (engine::Json::typeOf(call.body()) != engine::Json::Type::Array) {
        throw Refusal(Status::BadRequest, "the save is not an array");
    }
    call.database.execute("REPLACE INTO cloud_saves (user_id, files, saved_at) VALUES (?, ?, ?)",
                          {call.userId(), call.body(), call.now.unixSeconds()});
    return {};
}

Answer loadSave(Call& call) {
    const auto save = call.database.queryRow("SELECT files FROM cloud_saves WHERE user_id = ?", {call.userId()});
    Answer answer;
    answer.body = save ? save->at(0).text() : "[]";
    return answer;
}

const AddTopic cloudSaves({
    .name = "cloud saves",
    .needs = {"accounts"},
    .migrations = {tables},
    .forms =
        {
            {.key = "saveJSON", .handle = storeSave, .method = Method::Post, .maxBodyBytes = maxSaveBytes},
            {"loadJSON", loadSave},
        },
});

} // namespace
} // namespace server
