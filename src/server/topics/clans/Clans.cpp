// Clans: their members and roles, their coins and experience, and the bonuses they buy. The server decides every rule
// itself; what a request says of the caller's role or of a clan's cap is never taken on trust.

#include "engine/base/Strings.h"
#include "server/Seed.h"
#include "server/Topic.h"
#include "server/topics/Claims.h"
#include "wire/ClanRules.h"
#include "wire/Crypto.h"
#include "wire/Names.h"
#include "wire/Protocol.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace server {

namespace {

using engine::Json;

enum Role : int { Boss, UnderBoss, Inviter, Standard };
enum Type : int { Public, InviteOnly, Closed };

constexpr int clansPerPage = 20;
constexpr int mostSearchHits = 50;
constexpr std::int64_t mostPointsAtOnce = 20'000;
constexpr std::int64_t mostPoints = 2'000'000'000;
constexpr std::int64_t mostLogos = 100;

constexpr wire::Sql tables = R"(
    CREATE TABLE clans (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        description TEXT NOT NULL,
        logo INTEGER NOT NULL,
        type INTEGER NOT NULL,
        experience INTEGER NOT NULL DEFAULT 0,
        coins INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE clan_members (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        clan_id INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
        user_id INTEGER NOT NULL UNIQUE,
        role INTEGER NOT NULL,
        since INTEGER NOT NULL,
        points INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX clan_members_by_clan ON clan_members (clan_id, id);
    CREATE TABLE clan_rewards (
        clan_id INTEGER NOT NULL REFERENCES clans ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        level INTEGER NOT NULL,
        bought INTEGER NOT NULL,
        PRIMARY KEY (clan_id, kind)
    );
)";

/// A refusal that the game reads as a failed request and that changes nothing.
Answer failed(std::string_view reason) {
    Json answer = Json::object({{"status", "failed"}, {"error", reason}});
    return Answer(answer);
}

struct Membership {
    std::int64_t memberId = 0;
    std::int64_t clanId = 0;
    int role = Standard;
};

std::optional<Membership> membershipOf(wire::Database& database, std::int64_t user) {
    const auto row = database.queryRow("SELECT id, clan_id, role FROM clan_members WHERE user_id = ?", {user});
    if (!row) return std::nullopt;
    return Membership{row->at(0).integer(), row->at(1).integer(), static_cast<int>(row->at(2).integer())};
}

std::int64_t memberCount(wire::Database& database, std::int64_t clan) {
    return database.queryRow("SELECT count(*) FROM clan_members WHERE clan_id = ?", {clan})->at(0).integer();
}

int secondsOf(const Call& call) {
    return static_cast<int>(call.now.unixSeconds());
}

std::optional<std::int64_t> integerAt(const Json& body, std::string_view key) {
    const Json* value = body.find(key);
    if (!value || !value->isNumber()) return std::nullopt;
    const double number = value->asDouble();
    if (std::trunc(number) != number) return std::nullopt;
    return value->asInt64();
}

std::string textAt(const Json& body, std::string_view key) {
    const Json* value = body.find(key);
    return value && value->isString() ? value->asString() : "";
}

bool isClanType(std::optional<std::int64_t> type) {
    return type && *type >= Public && *type <= Closed;
}

bool isLogo(std::optional<std::int64_t> logo) {
    return logo && *logo >= 0 && *logo < mostLogos;
}

/// What a player fills in to found a clan or to edit one.
struct ClanForm {
    std::string name;
    std::string description;
    std::int64_t logo = 0;
    std::int64_t type = 0;
};

/// The form in a request's body, if its texts fit these rules and its logo and type are ones the game has. The
/// description keeps its line breaks however they were pasted.
std::optional<ClanForm> clanFormIn(const Json& body, wire::names::Rule nameRule, wire::names::Rule textRule) {
    std::string name = textAt(body, "vezazName");
    std::string description = wire::names::withPlainLineBreaks(textAt(body, "vezazDescription"));
    const auto logo = integerAt(body, "vezazLogoIndex");
    const auto type = integerAt(body, "vezazType");
    if (!wire::names::fits(name, nameRule) || !wire::names::fits(description, textRule) || !isLogo(logo) ||
        !isClanType(type))
        return std::nullopt;
    return ClanForm{std::move(name), std::move(description), *logo, *type};
}

/// Whether another clan than that one has a name that looks the same as this one. A name that the clan holds already
/// stays its own, even where another's from before names had keys looks the same. The same name is taken whatever its
/// keys: a key follows the table of look-alikes of the ICU that made it.
bool isNameTaken(wire::Database& database, std::string_view name, std::int64_t exceptClan = 0) {
    if (database.queryRow("SELECT 1 FROM clans WHERE id = ? AND name = ?", {exceptClan, name})) return false;
    return database
        .queryRow("SELECT 1 FROM clans WHERE (name_key = ? OR written_key = ? OR name = ?) AND id != ?",
                  {wire::names::foldedKey(name), wire::names::writtenKey(name), name, exceptClan})
        .has_value();
}

Answer added(std::int64_t clan, std::int64_t member, int since) {
    return Json::object(
        {{"status", "added"}, {"vezazFamilyId", clan}, {"vezazMemberId", member}, {"timestampMemberSince", since}});
}

// The game reads these by position.
Json summaryOf(wire::Database& database, const wire::SqlRow& clan) {
    return Json::object({{"id", clan[0].integer()},
                         {"name", clan[1].text()},
                         {"description", clan[2].text()},
                         {"logo", clan[3].integer()},
                         {"experiencePoints", clan[4].integer()},
                         {"type", clan[5].integer()},
                         {"members", memberCount(database, clan[0].integer())}});
}

Json summariesOf(wire::Database& database, const std::vector<wire::SqlRow>& clans) {
    Json list = Json::array();
    for (const wire::SqlRow& clan : clans)
        list.push(summaryOf(database, clan));
    return Json::object({{"status", "success"}, {"mafias", list}});
}

double scoreOf(wire::Database& database, std::int64_t user, std::string_view board) {
    const auto row = database.queryRow("SELECT score FROM scores WHERE user_id = ? AND board = ?", {user, board});
    return row ? row->at(0).real() : 0;
}

Json memberOf(wire::Database& database, const wire::SqlRow& member) {
    const std::int64_t user = member[1].integer();
    const auto profile =
        database.queryRow("SELECT name, picture, vip, last_location FROM profiles WHERE user_id = ?", {user});
    return Json::object({{"id", member[0].integer()},
                         {"name", profile ? profile->at(0).text() : ""},
                         {"picture", profile ? profile->at(1).integer() : 0},
                         {"NewYork", scoreOf(database, user, "NewYork")},
                         {"Chicago", scoreOf(database, user, "Chicago")},
                         {"Hollywood", scoreOf(database, user, "Hollywood")},
                         {"LasVegas", scoreOf(database, user, "LasVegas")},
                         {"lastUnlockedLocation", profile ? profile->at(3).text() : "A1"},
                         {"VIPIndex", profile ? profile->at(2).integer() : 0},
                         {"role", member[2].integer()},
                         {"memberSince", member[3].integer()},
                         {"points", member[4].integer()},
                         {"Miami", scoreOf(database, user, "Miami")}});
}

Answer listClans(Call& call) {
    const std::int64_t page = call.integer(0);
    if (page < 1) return failed("pages count from 1");
    // A page whose first row lies past any count of rows is empty, as is every page past the last clan.
    const std::int64_t pagesBeforeIt = page - 1;
    if (pagesBeforeIt > std::numeric_limits<std::int64_t>::max() / clansPerPage) return summariesOf(call.database, {});
    const auto clans = call.database.query("SELECT id, name, description, logo, experience, type FROM clans "
                                           "ORDER BY experience DESC, id LIMIT ? OFFSET ?",
                                           {clansPerPage, pagesBeforeIt * clansPerPage});
    return summariesOf(call.database, clans);
}

Answer searchClans(Call& call) {
    const std::string query = textAt(call.json(), "searchQuery");
    if (engine::trim(query).empty()) return failed("nothing to search for");
    const auto clans = call.database.query("SELECT id, name, description, logo, experience, type FROM clans "
                                           "WHERE instr(lower(name), lower(?)) > 0 "
                                           "ORDER BY experience DESC, id LIMIT ?",
                                           {query, mostSearchHits});
    return summariesOf(call.database, clans);
}

Answer describeClan(Call& call) {
    const auto clan = call.database.queryRow(
        "SELECT id, name, logo, experience, coins, description, type FROM clans WHERE id = ?", {call.integer(0)});
    if (!clan) return failed("no such clan");
    Json members = Json::array();
    for (const wire::SqlRow& member : call.database.query(
             "SELECT id, user_id, role, since, points FROM clan_members WHERE clan_id = ? ORDER BY id", {clan->at(0)}))
        members.push(memberOf(call.database, member));
    const Json data = Json::object({{"id", clan->at(0).integer()},
                                    {"name", clan->at(1).text()},
                                    {"logo", clan->at(2).integer()},
                                    {"experiencePoints", clan->at(3).integer()},
                                    {"coins", clan->at(4).integer()},
                                    {"description", clan->at(5).text()},
                                    {"type", clan->at(6).integer()},
                                    {"members", members}});
    return Json::object({{"status", "vezaz_found"}, {"data", data}});
}

Answer listRewards(Call& call) {
    Json rewards = Json::array();
    for (const wire::SqlRow& reward : call.database.query(
             "SELECT kind, bought, level FROM clan_rewards WHERE clan_id = ? ORDER BY kind", {call.integer(0)}))
        rewards.push(Json::object(
            {{"kind", reward[0].integer()}, {"time", reward[1].integer()}, {"level", reward[2].integer()}}));
    return Json::object({{"status", "success"}, {"rewards", rewards}});
}

Answer foundClan(Call& call) {
    if (membershipOf(call.database, call.userId())) return failed("already in a clan");
    const auto form = clanFormIn(call.json(), wire::names::familyNameAtFounding, wire::names::familyTextAtFounding);
    if (!form) return failed("not a clan that can be founded");
    if (isNameTaken(call.database, form->name)) return Answer::withStatus("duplicate_key");

    const std::int64_t clan = call.database.insert(
        "INSERT INTO clans (name, name_key, written_key, description, logo, type) VALUES (?, ?, ?, ?, ?, ?)",
        {form->name, wire::names::foldedKey(form->name), wire::names::writtenKey(form->name), form->description,
         form->logo, form->type});
    const int since = secondsOf(call);
    const std::int64_t member =
        call.database.insert("INSERT INTO clan_members (clan_id, user_id, role, since) VALUES (?, ?, ?, ?)",
                             {clan, call.userId(), Boss, since});
    return added(clan, member, since);
}

/// The game has paid for the founding before it asks, and asks again until it hears: a repeat hears the first answer,
/// whatever it was, and founds nothing more. The refusals are kept too, for the game gave the price back on them. A
/// game from before claims names none, and is answered as it always was.
Answer createClan(Call& call) {
    if (call.valueCount() == 0) return foundClan(call);
    const Claim claim{.kind = "founding", .id = claimIdOf(call.value(0))};
    return answerClaim(
        call, claim, [&call]() -> std::optional<Answer> { return foundClan(call); },
        failed("that claim was made on something else"));
}

/// Whether a join brings an invitation that its inviter made, and he may bring others into that clan. The link names
/// him by his id, which anyone may write, so it is his proof that counts.
bool isInvitedInto(wire::Database& database, std::int64_t clan, const Json& join) {
    const auto inviter = integerAt(join, "requestorUserId");
    const Json* proof = join.find("invitationProof");
    if (!inviter || !proof || !proof->isString()) return false;

    const auto membership = membershipOf(database, *inviter);
    if (!membership || membership->clanId != clan || !wire::clans::mayInvite(membership->role)) return false;
    const auto account = database.queryRow("SELECT secret FROM users WHERE id = ?", {*inviter});
    return account && wire::secretsEqual(proof->asString(), wire::invitationProof(account->at(0).text(), clan));
}

/// A clan open to all takes anyone, one by invitation only a player whom one of its inviting members asked, and a
/// closed one nobody.
Answer joinClan(Call& call) {
    if (membershipOf(call.database, call.userId())) return failed("already in a clan");
    const Json body = call.json();
    const auto clanId = integerAt(body, "vezazId");
    const auto clan =
        clanId ? call.database.queryRow("SELECT experience, type FROM clans WHERE id = ?", {*clanId}) : std::nullopt;
    if (!clan) return failed("no such clan");
    const std::int64_t type = clan->at(1).integer();
    if (type == Closed) return Answer::withStatus("vezaz_closed");
    if (type == InviteOnly && !isInvitedInto(call.database, *clanId, body))
        return Answer::withStatus("invitation_needed");
    const int cap = wire::clans::memberCapOf(wire::clans::levelOf(clan->at(0).integer()));
    if (memberCount(call.database, *clanId) >= cap) return Answer::withStatus("to_many_members");

    const int since = secondsOf(call);
    const std::int64_t member =
        call.database.insert("INSERT INTO clan_members (clan_id, user_id, role, since) VALUES (?, ?, ?, ?)",
                             {*clanId, call.userId(), Standard, since});
    return added(*clanId, member, since);
}

Answer quitClan(Call& call) {
    const auto own = membershipOf(call.database, call.userId());
    const std::int64_t clan = call.integer(0);
    const std::int64_t leaving = call.integer(1);
    if (!own || own->clanId != clan) return failed("not a member of that clan");

    if (leaving != own->memberId) {
        const int removed =
            own->role == Boss
                ? call.database.execute("DELETE FROM clan_members WHERE id = ? AND clan_id = ?", {leaving, clan})
                : 0;
        return removed > 0 ? Answer::withStatus("vezaz_quitted") : failed("that member cannot be removed");
    }
    if (own->role == Boss && memberCount(call.database, clan) > 1) return Answer::withStatus("not_enough_admins");
    call.database.execute("DELETE FROM clan_members WHERE id = ?", {own->memberId});
    if (memberCount(call.database, clan) == 0) call.database.execute("DELETE FROM clans WHERE id = ?", {clan});
    return Answer::withStatus("vezaz_quitted");
}

Answer changeRole(Call& call) {
    const auto own = membershipOf(call.database, call.userId());
    const std::int64_t member = call.integer(0);
    const std::int64_t role = call.integer(1);
    if (!own || own->role != Boss || call.integer(2) != own->memberId) return failed("only the boss gives roles");
    if (role < Boss || role > Standard || member == own->memberId) return failed("not a role to give");

    const int changed = call.database.execute("UPDATE clan_members SET role = ? WHERE id = ? AND clan_id = ?",
                                              {role, member, own->clanId});
    if (changed == 0) return failed("no such member");
    if (role == Boss)
        call.database.execute("UPDATE clan_members SET role = ? WHERE id = ?", {UnderBoss, own->memberId});
    return Answer::withStatus("member_updated");
}

Answer editClan(Call& call) {
    const auto own = membershipOf(call.database, call.userId());
    const Json body = call.json();
    const auto clan = integerAt(body, "vezazId");
    if (!own || own->role != Boss || !clan || own->clanId != *clan) return failed("only the boss edits the clan");
    const auto form = clanFormIn(body, wire::names::familyNameWhenEdited, wire::names::familyTextWhenEdited);
    if (!form) return failed("not a clan that can be saved");
    if (isNameTaken(call.database, form->name, *clan)) return Answer::withStatus("duplicate_key");

    call.database.execute("UPDATE clans SET name = ?, name_key = ?, written_key = ?, description = ?, logo = ?, "
                          "type = ? WHERE id = ?",
                          {form->name, wire::names::foldedKey(form->name), wire::names::writtenKey(form->name),
                           form->description, form->logo, form->type, *clan});
    return Answer::withStatus("updated");
}

Answer buyReward(Call& call) {
    const auto own = membershipOf(call.database, call.userId());
    const Json body = call.json();
    const auto clan = integerAt(body, "vezazId");
    if (!own || !clan || own->clanId != *clan || own->role > UnderBoss) return failed("only the bosses buy");
    const auto kind = integerAt(body, "rewardIndex");
    const auto level = integerAt(body, "level");
    const auto price = integerAt(body, "pointsSpent");
    if (!kind || *kind < 0 || *kind >= wire::clans::rewardKinds || !level || !price) return failed("no such reward");

    const auto owned =
        call.database.queryRow("SELECT level FROM clan_rewards WHERE clan_id = ? AND kind = ?", {*clan, *kind});
    const std::int64_t next = (owned ? owned->at(0).integer() : 0) + 1;
    if (*level != next || next > wire::clans::highestRewardLevel) return failed("not the next level");
    const double cost = wire::clans::rewardPrice(static_cast<int>(*kind), static_cast<int>(next));
    if (static_cast<double>(*price) != cost) return failed("not the price");

    const std::int64_t coins = call.database.queryRow("SELECT coins FROM clans WHERE id = ?", {*clan})->at(0).integer();
    if (static_cast<double>(coins) < cost) return Answer::withStatus("To_few_coins");
    const std::int64_t left = coins - *price;
    call.database.execute("UPDATE clans SET coins = ? WHERE id = ?", {left, *clan});
    call.database.execute("INSERT INTO clan_rewards VALUES (?1, ?2, ?3, ?4) "
                          "ON CONFLICT DO UPDATE SET level = ?3, bought = ?4",
                          {*clan, *kind, next, secondsOf(call)});
    return Json::object({{"status", owned ? "updated" : "added"}, {"vezazPoints", left}});
}

Answer addPoints(Call& call) {
    const auto own = membershipOf(call.database, call.userId());
    const Json body = call.json();
    const auto clan = integerAt(body, "vezazId");
    const auto member = integerAt(body, "memberId");
    const auto points = integerAt(body, "points");
    if (!own || !clan || !member || own->clanId != *clan || own->memberId != *member) return failed("not your clan");
    if (!points || *points < 1 || *points > mostPointsAtOnce) return failed("not a number of points to add");

    call.database.execute("UPDATE clans SET coins = min(coins + ?1, ?2), experience = min(experience + ?1, ?2) "
                          "WHERE id = ?3",
                          {*points, mostPoints, *clan});
    call.database.execute("UPDATE clan_members SET points = min(points + ?1, ?2) WHERE id = ?3",
                          {*points, mostPoints, *member});
    return Answer::withStatus("success");
}

/// The clans that the makers put on a server, so that a new player finds some. Their members are the seeded rivals,
/// in the order of the seed file, whose ids count down from -1.
void seedClans(wire::Database& database) {
    std::int64_t rival = 0;
    for (const Json& clan : readSeed("clans")) {
        const std::int64_t id = database.insert(
            "INSERT INTO clans (name, description, logo, type, experience, coins) VALUES (?, ?, ?, ?, ?, ?)",
            {clan.at("name").asString(), clan.at("description").asString(), clan.at("logo").toInt(),
             clan.at("type").toInt(), clan.at("experiencePoints").toInt64(), clan.at("coins").toInt64()});
        const int members = clan.at("members").toInt();
        for (int place = 0; place < members; ++place) {
            database.execute("INSERT INTO clan_members (clan_id, user_id, role, since, points) VALUES (?, ?, ?, 0, 0)",
                             {id, --rival, place == 0 ? Boss : Standard});
        }
    }
}

/// Gives every clan the key of its name as names were folded before they had a second key.
void foldNamesAnew(wire::Database& database) {
    for (const wire::SqlRow& clan : database.query("SELECT id, name FROM clans"))
        database.execute("UPDATE clans SET name_key = ? WHERE id = ?",
                         {wire::names::foldedKey(clan[1].text()), clan[0].integer()});
}

/// Gives every clan both keys of its name as names are folded now. Each change to the fold brings a step that runs
/// this again.
void foldBothKeysAnew(wire::Database& database) {
    for (const wire::SqlRow& clan : database.query("SELECT id, name FROM clans")) {
        const std::string name = clan[1].text();
        database.execute("UPDATE clans SET name_key = ?, written_key = ? WHERE id = ?",
                         {wire::names::foldedKey(name), wire::names::writtenKey(name), clan[0].integer()});
    }
}

/// Names are compared by their folded keys for "already taken"; the clans from before, the seeded ones among them, get
/// theirs here. Two that were taken apart may now share a key, so it cannot be unique.
void addNameKeys(wire::Database& database) {
    database.executeScript("ALTER TABLE clans ADD COLUMN name_key TEXT COLLATE NOCASE;"
                           "CREATE INDEX clans_by_name_key ON clans (name_key);");
    foldNamesAnew(database);
}

/// A name is also compared by its letters as written, so that a small letter that looks unlike its capital is caught.
void addWrittenKeys(wire::Database& database) {
    database.executeScript("ALTER TABLE clans ADD COLUMN written_key TEXT;"
                           "CREATE INDEX clans_by_written_key ON clans (written_key);");
    foldBothKeysAnew(database);
}

/// The list of clans is read a page at a time in this order.
constexpr wire::Sql pagesInOrder = "CREATE INDEX IF NOT EXISTS clans_by_experience ON clans (experience DESC, id)";

const AddTopic clans({
    .name = "clans",
    .needs = {"accounts", "profiles", "claims"},
    .migrations = {tables, seedClans, addNameKeys, foldNamesAnew, foldNamesAnew, pagesInOrder, addWrittenKeys},
    .forms =
        {
            {"get_all_mafias", listClans},
            {"get_vezaz_by_name", searchClans, Method::Post},
            {"vezaz_family", describeClan},
            {"get_vezaz_family_rewards", listRewards},
            {"create_vezaz_family", createClan, Method::Post},
            {"join_vezaz_family", joinClan, Method::Post},
            {"quit_vezaz_family", quitClan},
            {"update_vezaz_member_role", changeRole},
            {"update_vezaz_family", editClan, Method::Post},
            {"buy_vezaz_reward", buyReward, Method::Post},
            {"add_points_vezaz_family", addPoints, Method::Post},
        },
});

} // namespace

} // namespace server
