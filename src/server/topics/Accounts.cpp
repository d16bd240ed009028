// Accounts, and their links to the player's id with the device's game services.

#include "server/Topic.h"
#include "wire/Crypto.h"

namespace server {
namespace {

using engine::Json;

constexpr std::size_t secretBytes = 16;

constexpr wire::Sql tables = R"(
    CREATE TABLE users (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        secret TEXT NOT NULL,
        device_model TEXT NOT NULL,
        language TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        last_start_at INTEGER
    );
    CREATE TABLE platform_links (
        platform_id TEXT NOT NULL,
        platform TEXT NOT NULL,
        user_id INTEGER NOT NULL REFERENCES users,
        PRIMARY KEY (platform_id, platform)
    );
)";

Json accountJson(std::int64_t id, std::string_view secret) {
    return Json::object({{"id", id}, {"secret", secret}});
}

Answer createUser(Call& call) {
    const std::string secret = wire::toHex(wire::randomBytes(secretBytes));
    const std::int64_t id =
        call.database.insert("INSERT INTO users (secret, device_model, language, created_at) VALUES (?, ?, ?, ?)",
                             {secret, call.value(0), call.value(1), call.now.unixSeconds()});
    return accountJson(id, secret);
}

Answer noteAppStart(Call& call) {
    // On this answer the game makes a new account.
    if (!call.hasUser()) return Answer::withStatus("unknown");

    call.database.execute("UPDATE users SET last_start_at = ? WHERE id = ?", {call.now.unixSeconds(), call.userId()});
    return Answer::withStatus("updated");
}

/// Also tells the caller of its own account: that is how a restore on the same device finds it.
Answer findLinkedAccount(Call& call) {
    const auto account = call.database.queryRow(
        "SELECT id, secret FROM users JOIN platform_links ON user_id = id WHERE platform_id = ? AND platform = ?",
        {call.value(0), call.value(1)});
    return account ? Answer(accountJson(account->at(0).integer(), account->at(1).text())) : Answer();
}

Answer linkAccount(Call& call) {
    // The id is all it takes to get the account's secret, so it must not be one that anyone could name.
    if (call.value(0).empty()) throw Refusal(Status::BadRequest, "the platform id is empty");

    const int added =
        call.database.execute("INSERT OR IGNORE INTO platform_links (platform_id, platform, user_id) VALUES (?, ?, ?)",
                              {call.value(0), call.value(1), call.userId()});
    return Answer::withStatus(added > 0 ? "added" : "already_saved");
}

Answer confirmUser(Call& /*call*/) {
    return Answer::plainText("Allow");
}

/// No form links an account to a social network, so none is ever found.
Answer findSocialNetworkAccount(Call& /*call*/) {
    return {};
}

const AddTopic accounts({
    .name = "accounts",
    .migrations = {tables},
    .forms =
        {
            {.key = "create_user", .handle = createUser, .access = Access::Anyone},
            {.key = "statistic_app_start", .handle = noteAppStart, .access = Access::AccountIfKnown},
            {"check_platform_saved", findLinkedAccount},
            {"add_user_platform_game_id", linkAccount},
            {"userExists", confirmUser},
            {"check_facebook_saved", findSocialNetworkAccount},
        },
});

} // namespace
} // namespace server
