// The claims that players have made on what the server hands out, with the answer that each was given.

#include "server/topics/Claims.h"

#include "server/Topic.h"

namespace server {

namespace {

/// Longer than any id that the game makes, and short enough for a path segment.
constexpr std::size_t longestClaimId = 64;

// At most one claim takes a thing; claims without one take whatever is owed at their time.
constexpr wire::Sql tables = R"(
    CREATE TABLE claims (
        user_id INTEGER NOT NULL REFERENCES users,
        id TEXT NOT NULL,
        kind TEXT NOT NULL,
        thing INTEGER,
        answer TEXT NOT NULL,
        PRIMARY KEY (user_id, id)
    );
    CREATE UNIQUE INDEX claims_by_thing ON claims (user_id, kind, thing);
)";

wire::SqlValue thingValue(const Claim& claim) {
    if (!claim.thing) return nullptr;
    return *claim.thing;
}

bool isClaimOn(const wire::SqlRow& kept, const Claim& claim) {
    const std::optional<std::int64_t> thing = kept[1].isNull() ? std::nullopt : std::optional(kept[1].integer());
    return kept[0].text() == claim.kind && thing == claim.thing;
}

Answer keptAnswer(std::string body) {
    Answer answer;
    answer.body = std::move(body);
    return answer;
}

const AddTopic claims({.name = "claims", .needs = {"accounts"}, .migrations = {tables}});

} // namespace

std::string claimIdOf(std::string_view text) {
    if (text.empty() || text.size() > longestClaimId) throw Refusal(Status::BadRequest, "that is no claim's id");
    return std::string(text);
}

Answer answerClaim(Call& call, const Claim& claim, const std::function<std::optional<Answer>()>& take,
                   const Answer& refused) {
    const std::int64_t user = call.userId();
    const auto kept =
        call.database.queryRow("SELECT kind, thing, answer FROM claims WHERE user_id = ? AND id = ?", {user, claim.id});
    if (kept) return isClaimOn(*kept, claim) ? keptAnswer(kept->at(2).text()) : refused;

    const std::optional<Answer> answer = take();
    if (!answer) return refused;
    call.database.execute("INSERT INTO claims (user_id, id, kind, thing, answer) VALUES (?, ?, ?, ?, ?)",
                          {user, claim.id, claim.kind, thingValue(claim), answer->body});
    return *answer;
}

} // namespace server
