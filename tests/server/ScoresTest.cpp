#include "server/ServerFixture.h"
#include "server/topics/ScoreTallies.h"
#include "wire/Database.h"

#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace server {
namespace {

using engine::Json;

/// Scores that tie often, at the edges of what a double holds, and any finite one.
rc::Gen<double> aScore() {
    constexpr double most = std::numeric_limits<double>::max();
    constexpr double tiniest = std::numeric_limits<double>::denorm_min();
    return rc::gen::oneOf(
        rc::gen::element(0.0, -0.0, 1.0, 2.0, 2.5, -1.0, 1e6, 1e300, -1e300, most, -most, tiniest),
        rc::gen::map(rc::gen::inRange(-20, 21), [](int whole) { return static_cast<double>(whole); }),
        rc::gen::suchThat(rc::gen::arbitrary<double>(), [](double score) { return std::isfinite(score); }));
}

std::int64_t countAbove(const std::map<int, double>& scores, double score) {
    return std::ranges::count_if(scores, [score](const auto& held) { return held.second > score; });
}

/// Scores stored on one board, some before the tallies were kept and the others as the server stores them, with
/// heads split after as few as `mostUnder` players, so that a few hundred scores reach every depth of the tallies.
RC_GTEST_PROP(ScoreTallies, ThePlayersAboveAScoreAreThoseThatAPlainCountFinds, ()) {
    wire::Database database(wire::Database::inMemory);
    database.executeScript("CREATE TABLE scores (user_id INTEGER NOT NULL, board TEXT NOT NULL, score REAL NOT NULL, "
                           "PRIMARY KEY (user_id, board))");
    const auto mostUnder = *rc::gen::inRange<std::int64_t>(1, 6);
    const auto before =
        *rc::gen::container<std::vector<std::pair<int, double>>>(rc::gen::pair(rc::gen::inRange(0, 300), aScore()));
    const auto after =
        *rc::gen::container<std::vector<std::pair<int, double>>>(rc::gen::pair(rc::gen::inRange(0, 300), aScore()));

    std::map<int, double> model;
    for (const auto& [player, score] : before) {
        database.execute("REPLACE INTO scores VALUES (?, 'board', ?)", {player, score});
        model[player] = score;
    }
    tallyAllScores(database, mostUnder);
    for (const auto& [player, score] : after) {
        if (const auto held = model.find(player); held != model.end()) tallyScore(database, "board", held->second, -1);
        database.execute("REPLACE INTO scores VALUES (?, 'board', ?)", {player, score});
        tallyScore(database, "board", score, 1, mostUnder);
        model[player] = score;
    }

    for (const auto& [player, score] : model)
        RC_ASSERT(playersAbove(database, "board", score) == countAbove(model, score));
    const double probe = *aScore();
    RC_ASSERT(playersAbove(database, "board", probe) == countAbove(model, probe));
    RC_ASSERT(playersAbove(database, "another board", probe) == 0);
}

const std::vector<std::string> cities{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"};

std::string nameOf(int player) {
    return "Player " + std::to_string(player);
}

std::string profileWith(int player, double city, double miniGame) {
    Json profile = Json::object({{"name", nameOf(player)},
                                 {"picture", 1},
                                 {"VIPIndex", 0},
                                 {"MiniGame", miniGame},
                                 {"lastUnlockedLocation", "A1"}});
    for (const std::string& board : cities)
        profile.set(board + "IC", city);
    return profile.dump();
}

/// Everyone's name and score on a board, by their ids.
using Board = std::map<std::int64_t, std::pair<std::string, double>>;

std::int64_t countAbove(const Board& board, double score) {
    return std::ranges::count_if(board, [score](const auto& held) { return held.second.second > score; });
}

/// The top of the board as a plain sort gives it: scores from the greatest, equal ones by their players' ids, each with
/// one more than the number of greater scores for its place.
std::vector<std::string> plainTop(const Board& board) {
    constexpr std::size_t topScorers = 50;
    std::vector<std::pair<double, std::int64_t>> order;
    for (const auto& [id, entry] : board)
        order.emplace_back(entry.second, id);
    std::ranges::sort(order, [](const auto& one, const auto& other) {
        return one.first != other.first ? one.first > other.first : one.second < other.second;
    });
    order.resize(std::min(order.size(), topScorers));
    std::vector<std::string> top;
    for (const auto& [score, id] : order)
        top.push_back(board.at(id).first + " " + std::to_string(countAbove(board, score) + 1));
    return top;
}

std::vector<std::string> topOf(const Json& entries) {
    std::vector<std::string> top;
    for (const Json& entry : entries)
        top.push_back(entry.at("name").text() + " " + entry.at("rank").text());
    return top;
}

class ScoresTest : public ServerFixture {
protected:
    /// The seeded rivals on the board.
    Board rivalsOn(const std::string& board) const {
        Board rivals;
        for (const wire::SqlRow& rival : wire::Database(databaseFile())
                                             .query("SELECT user_id, name, score FROM scores JOIN profiles "
                                                    "USING (user_id) WHERE board = ?",
                                                    {board}))
            rivals[rival[0].integer()] = {rival[1].text(), rival[2].real()};
        return rivals;
    }

    /// Takes the database back to what the server wrote before its boards had tallies, with its rollback journal, and
    /// starts the server again on it.
    void restartFromBeforeTheTallies() {
        server.reset();
        wire::Database(databaseFile())
            .executeScript("PRAGMA journal_mode = DELETE; DROP TABLE score_tallies; DROP INDEX scores_by_place;"
                           "CREATE INDEX scores_by_board ON scores (board, score); DROP INDEX clans_by_experience;"
                           "DROP INDEX profiles_by_written_key; ALTER TABLE profiles DROP COLUMN written_key;"
                           "DROP INDEX clans_by_written_key; ALTER TABLE clans DROP COLUMN written_key;"
                           "UPDATE schema_versions SET version = 5 WHERE topic IN ('profiles', 'clans');");
        restart();
    }
};

/// Players who join one after another and send their profiles again and again with other scores, beside the seeded
/// rivals, the mini game's board keeping each one's highest, on a database that the server of before the tallies
/// wrote until some send; then one of them reads the boards.
RC_GTEST_FIXTURE_PROP(ScoresTest, RanksAndTopScorersEqualAPlainSortOfTheScores, ()) {
    const auto players = *rc::gen::inRange(1, 9);
    const auto sends = *rc::gen::resize(30, rc::gen::container<std::vector<std::tuple<int, double, double>>>(
                                                rc::gen::tuple(rc::gen::inRange(0, players), aScore(), aScore())));
    const auto reader = *rc::gen::inRange(0, players);
    const auto sendsBeforeTheTallies = *rc::gen::inRange<std::size_t>(0, sends.size() + 1);

    std::map<std::string, Board> boards;
    for (const std::string& board : cities)
        boards[board] = rivalsOn(board);
    boards["MiniGame"] = rivalsOn("MiniGame");
    std::vector<Account> accounts;
    const auto send = [&](int player, double cityScore, double miniGameScore) {
        RC_ASSERT(
            post(accounts.at(player), "create_player_profile", profileWith(player, cityScore, miniGameScore)).status ==
            200);
        const std::int64_t id = std::stoll(accounts.at(player).id);
        for (const std::string& board : cities)
            boards[board][id] = {nameOf(player), cityScore};
        Board& miniGame = boards["MiniGame"];
        const auto held = miniGame.find(id);
        miniGame[id] = {nameOf(player),
                        held == miniGame.end() ? miniGameScore : std::max(held->second.second, miniGameScore)};
    };
    for (int player = 0; player < players; ++player) {
        accounts.push_back(createAccount());
        send(player, 0, 0);
    }
    for (std::size_t place = 0; place < sends.size(); ++place) {
        if (place == sendsBeforeTheTallies) restartFromBeforeTheTallies();
        const auto& [player, cityScore, miniGameScore] = sends[place];
        send(player, cityScore, miniGameScore);
    }

    const Json scores = get(accounts.at(reader), "get_score").json();
    const std::int64_t readerId = std::stoll(accounts.at(reader).id);
    for (const auto& [name, board] : boards) {
        RC_ASSERT(topOf(scores.at("TopScores").at(name)) == plainTop(board));
        RC_ASSERT(scores.at("OwnRankings").at(name).toInt64() == countAbove(board, board.at(readerId).second) + 1);
    }
}

} // namespace
} // namespace server
