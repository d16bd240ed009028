// Public profiles, friendships and the leaderboards made from them. The game reads most objects by position.

#include "engine/base/Strings.h"
#include "server/Seed.h"
#include "server/Topic.h"
#include "server/topics/ScoreTallies.h"
#include "wire/Names.h"

#include <array>

namespace server {

namespace {

using engine::Json;

constexpr std::size_t longestSceneId = 8;
constexpr int topScorerCount = 50;
constexpr std::array cityBoards{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"};
constexpr const char* miniGameBoard = "MiniGame";
constexpr std::array rankedBoards{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami", miniGameBoard};

// The seeded rivals have negative ids and no account.
constexpr wire::Sql tables = R"(
    CREATE TABLE profiles (
        user_id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE,
        picture INTEGER NOT NULL,
        vip INTEGER NOT NULL,
        last_location TEXT NOT NULL
    );
    CREATE TABLE scores (
        user_id INTEGER NOT NULL,
        board TEXT NOT NULL,
        score REAL NOT NULL,
        PRIMARY KEY (user_id, board)
    );
    CREATE INDEX scores_by_board ON scores (board, score);
    CREATE TABLE friends (
        user_id INTEGER NOT NULL REFERENCES users,
        friend_id INTEGER NOT NULL REFERENCES users,
        referred INTEGER NOT NULL,
        PRIMARY KEY (user_id, friend_id)
    );
)";

enum class Keep { Latest, Highest };

/// Tells whether anything changed.
bool storeScore(wire::Database& database, std::int64_t user, std::string_view board, double score,
                Keep keep = Keep::Latest) {
    const auto held = database.queryRow("SELECT score FROM scores WHERE user_id = ? AND board = ?", {user, board});
    if (held) {
        const double before = held->at(0).real();
        if (before == score || (keep == Keep::Highest && before > score)) return false;
        tallyScore(database, board, before, -1);
    }
    database.execute("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = ?3",
                     {user, board, score});
    tallyScore(database, board, score, 1);
    return true;
}

bool storeHighScore(wire::Database& database, std::int64_t user, double score) {
    return storeScore(database, user, miniGameBoard, score, Keep::Highest);
}

bool storeProfile(wire::Database& database, std::int64_t user, const Json& profile) {
    bool changed =
        database.execute(
            "INSERT INTO profiles (user_id, name, picture, vip, last_location) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT (user_id) DO UPDATE "
            "SET name = ?2, picture = ?3, vip = ?4, last_location = ?5 "
            "WHERE (name, picture, vip, last_location) != (?2, ?3, ?4, ?5)",
            {user, profile.at("name").asString(), profile.at("picture").toInt(), profile.at("VIPIndex").toInt(),
             engine::utf8Truncate(profile.at("lastUnlockedLocation").text(), longestSceneId)}) > 0;
    for (const std::string board : cityBoards)
        changed |= storeScore(database, user, board, finiteNumber(profile.at(board + "IC")));
    changed |= storeHighScore(database, user, finiteNumber(profile.at(miniGameBoard)));
    return changed;
}

void seedRivals(wire::Database& database) {
    // A score is tallied as it is stored. On a database of before the tallies, this step has run long ago.
    database.executeScript(scoreTallies);
    std::int64_t id = 0;
    for (const Json& rival : readSeed("rivals"))
        storeProfile(database, --id, rival);
}

void storeNameKeys(wire::Database& database, std::int64_t user, std::string_view name) {
    database.execute("UPDATE profiles SET name_key = ?, written_key = ? WHERE user_id = ?",
                     {wire::names::foldedKey(name), wire::names::writtenKey(name), user});
}

/// Gives every profile the key of its name as names were folded before they had a second key.
void foldNamesAnew(wire::Database& database) {
    for (const wire::SqlRow& profile : database.query("SELECT user_id, name FROM profiles"))
        database.execute("UPDATE profiles SET name_key = ? WHERE user_id = ?",
                         {wire::names::foldedKey(profile[1].text()), profile[0].integer()});
}

/// Gives every profile both keys of its name as names are folded now. Each change to the fold brings a step that runs
/// this again.
void foldBothKeysAnew(wire::Database& database) {
    for (const wire::SqlRow& profile : database.query("SELECT user_id, name FROM profiles"))
        storeNameKeys(database, profile[0].integer(), profile[1].text());
}

/// Names are compared by their folded keys for "already taken"; the profiles from before, the seeded rivals among
/// them, get theirs here. Two that were taken apart may now share a key, so it cannot be unique.
void addNameKeys(wire::Database& database) {
    database.executeScript("ALTER TABLE profiles ADD COLUMN name_key TEXT;"
                           "CREATE INDEX profiles_by_name_key ON profiles (name_key);");
    foldNamesAnew(database);
}

/// A name is also compared by its letters as written, so that a small letter that looks unlike its capital is caught.
void addWrittenKeys(wire::Database& database) {
    database.executeScript("ALTER TABLE profiles ADD COLUMN written_key TEXT;"
                           "CREATE INDEX profiles_by_written_key ON profiles (written_key);");
    foldBothKeysAnew(database);
}

/// The ranks are read from the tallies of the scores, which count those from before here.
void tallyScoresOfBefore(wire::Database& database) {
    tallyAllScores(database);
}

Answer saveProfile(Call& call) {
    const Json profile = call.json();
    const std::string& name = profile.at("name").asString();
    if (!wire::names::fits(name, wire::names::playerName)) return Answer::withStatus("failed");
    const auto held = call.database.queryRow("SELECT name FROM profiles WHERE user_id = ?", {call.userId()});
    // A name that the player holds already stays his, even where another's from before names had keys looks the same.
    // The same name is taken whatever its key: a key follows the table of look-alikes of the ICU that made it.
    const bool keepsHisName = held && held->at(0).text() == name;
    if (!keepsHisName &&
        call.database.queryRow(
            "SELECT 1 FROM profiles WHERE (name_key = ? OR written_key = ? OR name = ?) AND user_id != ?",
            {wire::names::foldedKey(name), wire::names::writtenKey(name), name, call.userId()}))
        return Answer::withStatus("duplicate_key");

    const bool changed = storeProfile(call.database, call.userId(), profile);
    storeNameKeys(call.database, call.userId(), name);
    if (!held) return Answer::withStatus("added");
    return Answer::withStatus(changed ? "updated" : "notNeeded");
}

/// A player with no score on that board counts as having 0.
double scoreOf(wire::Database& database, std::int64_t user, std::string_view board) {
    const auto own = database.queryRow("SELECT score FROM scores WHERE user_id = ? AND board = ?", {user, board});
    return own ? own->at(0).real() : 0;
}

/// Equal scores share a place.
Json standingOf(wire::Database& database, std::int64_t user, std::string_view board) {
    const double score = scoreOf(database, user, board);
    return Json::object({{"score", score}, {"rank", playersAbove(database, board, score) + 1}});
}

// These two give rows of id, name, picture, last location and VIP index; the top scorers' also their score.
std::vector<wire::SqlRow> topScorers(wire::Database& database, std::string_view board) {
    return database.query("SELECT user_id, name, picture, last_location, vip, score FROM scores "
                          "JOIN profiles USING (user_id) WHERE board = ? ORDER BY score DESC, user_id LIMIT ?",
                          {board, topScorerCount});
}

std::vector<wire::SqlRow> friendsOfCaller(Call& call) {
    return call.database.query("SELECT friend_id, name, picture, last_location, vip FROM friends "
                               "JOIN profiles ON profiles.user_id = friend_id WHERE friends.user_id = ? "
                               "ORDER BY friend_id",
                               {call.userId()});
}

Json describe(const wire::SqlRow& player) {
    return Json::object(
        {{"name", player[1].text()}, {"picture", player[2].integer()}, {"lastUnlockedLocation", player[3].text()}});
}

Json entryOf(const wire::SqlRow& player, const Json& score, std::int64_t rank) {
    Json entry = describe(player);
    entry.set("score", score);
    entry.set("rank", rank);
    entry.set("VIPIndex", player[4].integer());
    return entry;
}

Json leaderboard(wire::Database& database, const std::vector<wire::SqlRow>& players, std::string_view board) {
    Json entries = Json::array();
    for (const wire::SqlRow& player : players) {
        const Json standing = standingOf(database, player[0].integer(), board);
        entries.push(entryOf(player, standing["score"], standing["rank"].toInt64()));
    }
    return entries;
}

/// Everyone above a top scorer is before him on the page, so that his place follows from the first one's.
Json topBoard(wire::Database& database, std::string_view board) {
    const std::vector<wire::SqlRow> players = topScorers(database, board);
    Json entries = Json::array();
    std::int64_t rank = 0;
    for (std::size_t place = 0; place < players.size(); ++place) {
        const double score = players[place][5].real();
        if (place == 0) {
            rank = playersAbove(database, board, score) + 1;
        } else if (score != players[place - 1][5].real()) {
            rank = entries.at(0)["rank"].toInt64() + static_cast<std::int64_t>(place);
        }
        entries.push(entryOf(players[place], score, rank));
    }
    return entries;
}

Json friendRecord(wire::Database& database, const wire::SqlRow& player) {
    Json record = describe(player);
    record.set("VIPIndex", player[4].integer());
    for (const char* board : rankedBoards)
        record.set(board, standingOf(database, player[0].integer(), board));
    record.set("Event", standingOf(database, player[0].integer(), "Event"));
    return record;
}

Answer listScores(Call& call) {
    Json boards = Json::object();
    Json ownPlaces = Json::object();
    for (const char* board : rankedBoards) {
        boards.set(board, topBoard(call.database, board));
        ownPlaces.set(board, standingOf(call.database, call.userId(), board)["rank"]);
    }
    Json friends = Json::array();
    for (const wire::SqlRow& player : friendsOfCaller(call))
        friends.push(friendRecord(call.database, player));
    return Json::object({{"TopScores", boards}, {"FriendScores", friends}, {"OwnRankings", ownPlaces}});
}

Answer listMiniGameScores(Call& call) {
    storeHighScore(call.database, call.userId(), call.number(0));

    const Json top = topBoard(call.database, miniGameBoard);
    const Json friends = leaderboard(call.database, friendsOfCaller(call), miniGameBoard);
    return Json::object({{"MiniGame", Json::object({{"TopScorer", top}, {"Friends", friends}})},
                         {"OwnRanking", standingOf(call.database, call.userId(), miniGameBoard)["rank"]}});
}

/// The game strips all backslashes from the list of friends, so its texts must need none.
std::string withoutEscapes(std::string text) {
    std::erase_if(text, [](unsigned char letter) { return letter == '"' || letter == '\\' || letter < ' '; });
    return text;
}

Answer listFriends(Call& call) {
    const auto referrals =
        call.database.queryRow("SELECT count(*) FROM friends WHERE user_id = ? AND referred", {call.userId()});
    Json list = Json::array();
    list.push(Json::object({{"referrals", referrals->at(0).integer()}}));
    for (const wire::SqlRow& player : friendsOfCaller(call)) {
        Json entry = Json::object({{"name", withoutEscapes(player[1].text())},
                                   {"picture", player[2].integer()},
                                   {"lastUnlockedLocation", withoutEscapes(player[3].text())}});
        for (const char* board : cityBoards)
            entry.set(board, scoreOf(call.database, player[0].integer(), board));
        list.push(std::move(entry));
    }
    return Json(list.dump());
}

Answer addFriend(Call& call) {
    // The game sends a request again and again until it hears one of these two words.
    const auto requestor = engine::parseInt64(call.value(0));
    const bool isOtherPlayer = requestor && *requestor != call.userId() &&
                               call.database.queryRow("SELECT 1 FROM users WHERE id = ?", {*requestor});
    if (!isOtherPlayer) return Answer::withStatus("already_exists");

    const int added = call.database.execute("INSERT OR IGNORE INTO friends VALUES (?1, ?2, ?3), (?2, ?1, 0)",
                                            {*requestor, call.userId(), call.value(1) == "True"});
    return Answer::withStatus(added > 0 ? "added" : "already_exists");
}

const AddTopic profiles({
    .name = "profiles",
    .needs = {"accounts"},
    .migrations = {tables, seedRivals, addNameKeys, foldNamesAnew, foldNamesAnew, tallyScoresOfBefore, addWrittenKeys},
    .forms =
        {
            {"create_player_profile", saveProfile, Method::Post},
            {"get_score", listScores},
            {"get_minigame_score", listMiniGameScores},
            {"get_friends", listFriends},
            {"send_friend_request", addFriend},
        },
});

} // namespace

} // namespace server
