#include "server/topics/ScoreTallies.h"

#include <bit>
#include <cmath>
#include <limits>
#include <map>

namespace server {

// Each score has a key of 64 bits in the order of the scores. The tallies count a board's scores under heads of those
// keys, a byte longer at each depth: the players above a score are those under the heads that branch off its key to a
// greater byte, read from the tallies' index at each depth, and those above it under the last head on its way, which
// holds few enough to be counted from the scores' own index. A head that comes to hold more is split into the heads a
// byte longer.

const wire::Sql scoreTallies = R"(
    CREATE TABLE IF NOT EXISTS score_tallies (
        board TEXT NOT NULL,
        depth INTEGER NOT NULL,
        head INTEGER NOT NULL,
        players INTEGER NOT NULL,
        split INTEGER NOT NULL,
        PRIMARY KEY (board, depth, head)
    ) WITHOUT ROWID;
    DELETE FROM score_tallies;
    DROP INDEX IF EXISTS scores_by_board;
    CREATE INDEX IF NOT EXISTS scores_by_place ON scores (board, score DESC, user_id);
)";

namespace {

constexpr int digitBits = 8;
constexpr int depths = 64 / digitBits;
constexpr std::uint64_t greatestDigit = (1U << digitBits) - 1;
constexpr std::uint64_t signBit = std::uint64_t{1} << 63;

/// Greater scores have greater keys, and equal ones, -0 and 0 among them, the same key.
std::uint64_t orderKeyOf(double score) {
    const auto bits = std::bit_cast<std::uint64_t>(score == 0 ? 0.0 : score);
    return (bits & signBit) != 0 ? ~bits : bits | signBit;
}

/// The score of a key; the keys past the infinities, which no score has, as those.
double scoreOf(std::uint64_t key) {
    const double score = std::bit_cast<double>((key & signBit) != 0 ? key & ~signBit : ~key);
    if (!std::isnan(score)) return score;
    return (key & signBit) != 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
}

/// The first bytes of the key, as many as the depth. The tallies keep a head's bits as a signed integer; the heads
/// under one head share its sign bit, and so their order.
std::int64_t headOf(std::uint64_t key, int depth) {
    return static_cast<std::int64_t>(depth == 0 ? 0 : key >> (64 - depth * digitBits));
}

/// The greatest and the least score under a head.
std::pair<double, double> scoresUnder(std::int64_t head, int depth) {
    const int rest = 64 - depth * digitBits;
    const std::uint64_t lowest = depth == 0 ? 0 : static_cast<std::uint64_t>(head) << rest;
    const std::uint64_t span = depth == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << rest) - 1;
    return {scoreOf(lowest), scoreOf(lowest | span)};
}

/// Tallies the scores under the head by the heads a byte longer, and splits those that hold too many in turn.
void split(wire::Database& database, std::string_view board, int depth, std::int64_t head,
           std::int64_t mostUnderAHead) {
    const auto [least, greatest] = scoresUnder(head, depth);
    std::map<std::int64_t, std::int64_t> players;
    for (const wire::SqlRow& score :
         database.query("SELECT score FROM scores WHERE board = ? AND score BETWEEN ? AND ?", {board, least, greatest}))
        ++players[headOf(orderKeyOf(score[0].real()), depth + 1)];

    if (depth > 0) {
        database.execute("UPDATE score_tallies SET split = 1 WHERE board = ? AND depth = ? AND head = ?",
                         {board, depth, head});
    }
    for (const auto& [longer, count] : players) {
        database.execute("REPLACE INTO score_tallies VALUES (?, ?, ?, ?, 0)", {board, depth + 1, longer, count});
        if (count > mostUnderAHead && depth + 1 < depths) split(database, board, depth + 1, longer, mostUnderAHead);
    }
}

} // namespace

void tallyScore(wire::Database& database, std::string_view board, double score, int change,
                std::int64_t mostUnderAHead) {
    const std::uint64_t key = orderKeyOf(score);
    for (int depth = 1; depth <= depths; ++depth) {
        const std::int64_t head = headOf(key, depth);
        const auto tally =
            database.queryRow("INSERT INTO score_tallies VALUES (?1, ?2, ?3, ?4, 0) "
                              "ON CONFLICT DO UPDATE SET players = players + ?4 RETURNING players, split",
                              {board, depth, head, change});
        if (tally->at(1).integer() != 0) continue;

        const std::int64_t players = tally->at(0).integer();
        if (players == 0) {
            database.execute("DELETE FROM score_tallies WHERE board = ? AND depth = ? AND head = ?",
                             {board, depth, head});
        } else if (players > mostUnderAHead && depth < depths) {
            split(database, board, depth, head, mostUnderAHead);
        }
        return;
    }
}

std::int64_t playersAbove(wire::Database& database, std::string_view board, double score) {
    const std::uint64_t key = orderKeyOf(score);
    std::int64_t above = 0;
    for (int depth = 1; depth <= depths; ++depth) {
        const std::uint64_t digit = (key >> (64 - depth * digitBits)) & greatestDigit;
        const auto branch = static_cast<std::uint64_t>(headOf(key, depth - 1)) << digitBits;
        if (digit < greatestDigit) {
            above += database
                         .queryRow("SELECT coalesce(sum(players), 0) FROM score_tallies "
                                   "WHERE board = ? AND depth = ? AND head BETWEEN ? AND ?",
                                   {board, depth, static_cast<std::int64_t>(branch | (digit + 1)),
                                    static_cast<std::int64_t>(branch | greatestDigit)})
                         ->at(0)
                         .integer();
        }
        const std::int64_t head = headOf(key, depth);
        const auto tally = database.queryRow(
            "SELECT split FROM score_tallies WHERE board = ? AND depth = ? AND head = ?", {board, depth, head});
        if (!tally) return above;
        if (tally->at(0).integer() == 0) {
            const double greatest = scoresUnder(head, depth).second;
            return above + database
                               .queryRow("SELECT count(*) FROM scores WHERE board = ? AND score > ? AND score <= ?",
                                         {board, score, greatest})
                               ->at(0)
                               .integer();
        }
    }
    return above;
}

void tallyAllScores(wire::Database& database, std::int64_t mostUnderAHead) {
    database.executeScript(scoreTallies);
    for (const wire::SqlRow& board : database.query("SELECT DISTINCT board FROM scores"))
        split(database, board[0].text(), 0, 0, mostUnderAHead);
}

} // namespace server
