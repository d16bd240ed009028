// Racketeerings: a player's timed expedition, which friends can join to shorten it. Each participant collects once.

#include "server/Topic.h"
#include "server/topics/Claims.h"
#include "wire/ClanRules.h"

#include <array>

namespace server {

namespace {

using engine::Json;

// Counts the friends only: joinerCount leaves the owner out, so a full racketeering has five
// participants.
constexpr int mostJoiners = 4;
// The position gives the stored number: rarityNamed adds 1 to the index and
// listFriendsRacketeerings takes 1 off again, so "Epic" at index 2 is stored as 3. Another order
// here would rename the rows already stored.
constexpr std::array<std::string_view, wire::clans::rarities> rarityNames{"Common", "Rare", "Epic", "Legendary"};
/// What a reward of each kind may be worth; 0 means none of that kind.
constexpr std::array ticketValues{0, 1, 2, 3, 5};
constexpr std::array bossMoneyValues{0, 20, 50, 200, 500};
// Shared by each kind in rewardKeys but tickets and boss money.
constexpr std::array rarityValues{0, 1, 2, 3, 4};

// A participant has ended when collecting, and on starting or joining another. The owner is a participant too.
constexpr wire::Sql tables = R"(
    CREATE TABLE racketeerings (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        owner_id INTEGER NOT NULL REFERENCES users,
        rarity INTEGER NOT NULL,
        duration INTEGER NOT NULL,
        offered INTEGER NOT NULL,
        started INTEGER NOT NULL,
        power_up INTEGER NOT NULL,
        instant_cash INTEGER NOT NULL,
        chest INTEGER NOT NULL,
        card_set INTEGER NOT NULL,
        ticket INTEGER NOT NULL,
        skill_point INTEGER NOT NULL,
        boss_money INTEGER NOT NULL
    );
    CREATE TABLE racketeering_participants (
        racketeering_id INTEGER NOT NULL REFERENCES racketeerings,
        user_id INTEGER NOT NULL REFERENCES users,
        joined INTEGER NOT NULL,
        ended INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (racketeering_id, user_id)
    );
    CREATE INDEX racketeering_participants_by_user ON racketeering_participants (user_id, ended);
)";

// The running racketeering's Invite button ends the player's part in it at once, as the game lets him: from then on his
// collect pays, whatever the clock says.
constexpr wire::Sql endsAtOnce = R"(
    ALTER TABLE racketeering_participants ADD COLUMN ended_at_once INTEGER NOT NULL DEFAULT 0;
)";

/// The reward kinds as the upload names them, in the order of the table's columns.
struct RewardKey {
    std::string_view key;
    // A view of one of the arrays above, which live as long as the program; a temporary array
    // would leave it dangling.
    std::span<const int> allowed;
};
// createRacketeering fills its rewards by index in this order and binds rewards[0] to rewards[6]
// to the columns power_up to boss_money. A kind moved or inserted here has to move in that INSERT
// too, or values land in the wrong columns.
constexpr std::array<RewardKey, 7> rewardKeys{{
    {"PowerUp", rarityValues},
    {"InstantCash", rarityValues},
    {"Chest", rarityValues},
    {"CardSet", rarityValues},
    {"Ticket", ticketValues},
    {"SkillPoint", rarityValues},
    {"BossMoney", bossMoneyValues},
}};

// The data goes out as a string that holds JSON, not as nested JSON: an empty list is sent as the
// text "[]", which the reader has to parse a second time.
Answer withData(std::string_view status, const Json& data) {
    return Json::object({{"status", status}, {"data", data.dump()}});
}

/// 1 to 4, or 0 for a name that is none.
int rarityNamed(const Json& name) {
    // The match is exact, capitals included: "Rare" gives 2, "rare" gives 0.
    if (!name.isString()) return 0;
    for (std::size_t index = 0; index < rarityNames.size(); ++index) {
        if (rarityNames.at(index) == name.asString()) return static_cast<int>(index) + 1;
    }
    return 0;
}

// Empty means missing, not an integer, or not an allowed value. Since 0 is itself a valid answer,
// callers have to test the optional and not the number: a ticket of 5 or 0 passes, one of 4 is
// refused.
std::optional<std::int64_t> rewardValue(const Json& body, const RewardKey& reward) {
    const Json* value = body.find(reward.key);
    if (!value || value->type() != Json::Type::Integer) return std::nullopt;
    const std::int64_t number = value->asInt64();
    if (std::ranges::find(reward.allowed, number) == reward.allowed.end()) return std::nullopt;
    return number;
}

/// Ends whatever the player takes part in now.
void endCurrent(wire::Database& database, std::int64_t user) {
    // Changing no row is fine, for a player may take part in nothing. The participant's row stays,
    // so he still counts in joinerCount; what he loses is the right to collect, which needs a part
    // that has not ended.
    database.execute("UPDATE racketeering_participants SET ended = 1 WHERE user_id = ? AND NOT ended", {user});
}

// Creating and joining both end the current part before they add one, so one open part is
// expected; were there several, the highest id wins.
std::optional<std::int64_t> currentOf(wire::Database& database, std::int64_t user) {
    const auto row = database.queryRow("SELECT racketeering_id FROM racketeering_participants "
                                       "WHERE user_id = ? AND NOT ended ORDER BY racketeering_id DESC LIMIT 1",
                                       {user});
    return row ? std::optional(row->at(0).integer()) : std::nullopt;
}

// Looks in one direction only, for the row in which the user holds the other as a friend.
// listFriendsRacketeerings joins the table in the same direction, so the two agree on who is a
// friend.
bool areFriends(wire::Database& database, std::int64_t user, std::int64_t other) {
    return database.queryRow("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", {user, other}).has_value();
}

// Parts that have ended count as well. A friend who has collected or gone elsewhere therefore
// keeps his place and still shortens the time. The count always yields a row, even when it is 0.
std::int64_t joinerCount(wire::Database& database, std::int64_t racketeering, std::int64_t owner) {
    return database
        .queryRow("SELECT count(*) FROM racketeering_participants WHERE racketeering_id = ? AND user_id != ?",
                  {racketeering, owner})
        ->at(0)
        .integer();
}

/// Name, picture and VIP index of each participant but the one given, in the order in which they came.
Json othersIn(wire::Database& database, std::int64_t racketeering, std::int64_t user) {
    Json others = Json::array();
    // The left join keeps a participant who has no profile, shown with an empty name and zeros.
    // The user's id settles the order of two who joined in the same second.
    for (const wire::SqlRow& other :
         database.query("SELECT coalesce(name, ''), coalesce(picture, 0), coalesce(vip, 0) "
                        "FROM racketeering_participants LEFT JOIN profiles USING (user_id) "
                        "WHERE racketeering_id = ? AND user_id != ? ORDER BY joined, user_id",
                        {racketeering, user}))
        others.push(Json::object(
            {{"name", other[0].text()}, {"picture", other[1].integer()}, {"VIPIndex", other[2].integer()}}));
    return others;
}

Answer createRacketeering(Call& call) {
    const Json body = call.json();
    const int rarity = rarityNamed(body["rarity"]);
    const Json* duration = body.find("duration");
    const Json* offered = body.find("timestamp");
    // The test for rarity 0 comes first, so baseDurationOf is asked only about a rarity from 1 to
    // 4. The duration sent must equal the one the rules give.
    if (rarity == 0 || !duration || !duration->isNumber() || !offered || !offered->isNumber() ||
        duration->toInt64() != wire::clans::baseDurationOf(rarity))
        return Answer::withStatus("failed");
    // All seven values are checked before anything is written. A key left out fails the request,
    // so a kind that is not offered has to be sent as 0.
    std::array<std::int64_t, rewardKeys.size()> rewards{};
    for (std::size_t index = 0; index < rewardKeys.size(); ++index) {
        const auto value = rewardValue(body, rewardKeys.at(index));
        if (!value) return Answer::withStatus("failed");
        rewards.at(index) = *value;
    }

    // After the checks, so that a refused request leaves the player's current part running, and
    // before the insert, since afterwards it would end the new part too.
    endCurrent(call.database, call.userId());
    // The start is the server's time, from which endOf reckons; the request's own timestamp is
    // merely stored as offered.
    const std::int64_t now = call.now.unixSeconds();
    const std::int64_t id = call.database.insert(
        "INSERT INTO racketeerings (owner_id, rarity, duration, offered, started, power_up, instant_cash, chest, "
        "card_set, ticket, skill_point, boss_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {call.userId(), rarity, duration->toInt64(), offered->toInt64(), now, rewards[0], rewards[1], rewards[2],
         rewards[3], rewards[4], rewards[5], rewards[6]});
    // The owner needs a row of his own: the friends' list and joinRacketeering read from it
    // whether he is still in, and he collects through it.
    call.database.execute("INSERT INTO racketeering_participants (racketeering_id, user_id, joined) VALUES (?, ?, ?)",
                          {id, call.userId(), now});
    return Json::object({{"status", "added"}, {"racketeering_id", id}});
}

Answer listFriendsRacketeerings(Call& call) {
    Json list = Json::array();
    // The join on the owner's own part drops a racketeering from the list once he has collected or
    // moved on, even while friends still take part in it.
    for (const wire::SqlRow& row : call.database.query(
             "SELECT r.id, coalesce(p.name, ''), coalesce(p.picture, 0), r.duration, r.started, r.rarity, r.power_up, "
             "r.instant_cash, r.chest, r.card_set, r.skill_point, r.ticket, r.boss_money, coalesce(p.vip, 0), "
             "r.owner_id FROM friends f JOIN racketeerings r ON r.owner_id = f.friend_id "
             "JOIN racketeering_participants own ON own.racketeering_id = r.id AND own.user_id = r.owner_id "
             "LEFT JOIN profiles p ON p.user_id = r.owner_id WHERE f.user_id = ? AND NOT own.ended ORDER BY r.id",
             {call.userId()})) {
        const int rarity = static_cast<int>(row[5].integer());
        const std::int64_t joiners = joinerCount(call.database, row[0].integer(), row[14].integer());
        // The duration sent is already shortened by those who joined. endOf reckons the same way,
        // and the two have to change together, or the game would show another end than the one
        // collecting goes by.
        const int duration =
            wire::clans::baseDurationOf(rarity) - wire::clans::timeReductionOf(rarity, static_cast<int>(joiners));
        list.push(Json::object({{"id", row[0].integer()},
                                {"name", row[1].text()},
                                {"picture", row[2].integer()},
                                {"duration", duration},
                                {"start", row[4].integer()},
                                {"rarity", rarityNames.at(static_cast<std::size_t>(rarity - 1))},
                                {"joined", joiners},
                                {"PowerUp", row[6].integer()},
                                {"InstantCash", row[7].integer()},
                                {"Chest", row[8].integer()},
                                {"CardSet", row[9].integer()},
                                {"SkillPoint", row[10].integer()},
                                {"Ticket", row[11].integer()},
                                {"BossMoney", row[12].integer()},
                                {"VIPIndex", row[13].integer()}}));
    }
    return withData("found_friends", list);
}

Answer describeOwnRacketeering(Call& call) {
    const auto current = currentOf(call.database, call.userId());
    // "not_found" means no open part at all; a player who is alone in his racketeering gets
    // "found" with an empty list.
    if (!current) return withData("not_found", Json::array());
    return withData("found", othersIn(call.database, *current, call.userId()));
}

Answer joinRacketeering(Call& call) {
    const std::int64_t id = call.integer(0);
    const auto racketeering = call.database.queryRow("SELECT owner_id FROM racketeerings WHERE id = ?", {id});
    if (!racketeering) return withData("racketeering_not_found", Json::array());
    const std::int64_t owner = racketeering->at(0).integer();
    const auto ownerPart = call.database.queryRow(
        "SELECT ended FROM racketeering_participants WHERE racketeering_id = ? AND user_id = ?", {id, owner});
    if (owner == call.userId() || !areFriends(call.database, call.userId(), owner) || ownerPart->at(0).integer() != 0)
        return withData("failed", Json::array());
    // A part that has ended counts here too, so nobody joins the same racketeering twice; the
    // table's primary key would refuse the second row anyway.
    if (call.database.queryRow("SELECT 1 FROM racketeering_participants WHERE racketeering_id = ? AND user_id = ?",
                               {id, call.userId()}))
        return withData("failed", Json::array());
    // With three joiners a fourth still gets in; with four the answer is full. This stands before
    // endCurrent, so a failed join does not cost the player his current part.
    if (joinerCount(call.database, id, owner) >= mostJoiners) return withData("racketeering_full", Json::array());

    // This ends the player's own racketeering as well, if he has one running, and with it his
    // right to collect from it.
    endCurrent(call.database, call.userId());
    call.database.execute("INSERT INTO racketeering_participants (racketeering_id, user_id, joined) VALUES (?, ?, ?)",
                          {id, call.userId(), call.now.unixSeconds()});
    return withData("updated", othersIn(call.database, id, call.userId()));
}

/// By the server's clock, in Unix seconds: each friend who has joined shortens it, as the game counts.
std::optional<std::int64_t> endOf(wire::Database& database, std::int64_t racketeering) {
    // Worked out anew at each call, so the end moves as friends join: with a start of 1000, a base
    // of 600 and a reduction of 100, it would be 1500. It is empty only for an unknown id.
    const auto row =
        database.queryRow("SELECT owner_id, rarity, started FROM racketeerings WHERE id = ?", {racketeering});
    if (!row) return std::nullopt;
    const int rarity = static_cast<int>(row->at(1).integer());
    const auto joiners = static_cast<int>(joinerCount(database, racketeering, row->at(0).integer()));
    return row->at(2).integer() + wire::clans::baseDurationOf(rarity) - wire::clans::timeReductionOf(rarity, joiners);
}

// Ignores whether the part has ended, so a player who ended his part at once and has collected
// still passes the time check when he asks again, and the request reaches answerClaim.
bool isEndedAtOnce(wire::Database& database, std::int64_t racketeering, std::int64_t user) {
    return database
        .queryRow("SELECT 1 FROM racketeering_participants "
                  "WHERE racketeering_id = ? AND user_id = ? AND ended_at_once",
                  {racketeering, user})
        .has_value();
}

/// The player's part in a racketeering that he has not collected yet.
Answer endRacketeeringAtOnce(Call& call) {
    // Only the caller's own part is marked; the others go on waiting for the clock. Asking again
    // before collecting matches the same row and answers "ended" once more.
    const int ended = call.database.execute("UPDATE racketeering_participants SET ended_at_once = 1 "
                                            "WHERE racketeering_id = ? AND user_id = ? AND NOT ended",
                                            {call.integer(0), call.userId()});
    return Answer::withStatus(ended > 0 ? "ended" : "racketeering_not_found");
}

/// Each participant collects once, when the time has run or once he has ended it at once.
Answer collectRacketeering(Call& call) {
    const std::int64_t racketeering = call.integer(0);
    const Claim claim{.kind = "racketeering", .thing = racketeering, .id = claimIdOf(call.value(1))};
    const auto end = endOf(call.database, racketeering);
    if (!end) return Answer::withStatus("racketeering_not_found");
    // Either condition is enough: the time has run, which holds for all participants alike, or
    // this player has ended his own part.
    if (call.now.unixSeconds() < *end && !isEndedAtOnce(call.database, racketeering, call.userId()))
        return Answer::withStatus("failed");

    // The update is check and mark in one: the first collect changes one row, a later one changes
    // none and returns nothing. It also changes none for a player who never took part, or whose
    // part endCurrent closed when he started or joined another.
    const auto take = [&call, racketeering]() -> std::optional<Answer> {
        const int ended = call.database.execute("UPDATE racketeering_participants SET ended = 1 "
                                                "WHERE racketeering_id = ? AND user_id = ? AND NOT ended",
                                                {racketeering, call.userId()});
        if (ended == 0) return std::nullopt;
        return Answer::withStatus("deleted");
    };
    return answerClaim(call, claim, take, Answer::withStatus("racketeering_not_found"));
}

// The order of the migrations matters: endsAtOnce alters a table that the first one creates.
const AddTopic racketeerings({
    .name = "racketeerings",
    .needs = {"accounts", "profiles", "claims"},
    .migrations = {tables, endsAtOnce},
    .forms =
        {
            {"create_racketeering", createRacketeering, Method::Post},
            {"friends_racketeering", listFriendsRacketeerings},
            {"player_racketeering", describeOwnRacketeering},
            {"update_racketeering", joinRacketeering},
            {"delete_racketeering", collectRacketeering},
            {"end_racketeering", endRacketeeringAtOnce},
        },
});

} // namespace

} // namespace server
