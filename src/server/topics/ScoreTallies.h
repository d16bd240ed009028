#pragma once

#include "wire/Database.h"

#include <cstdint>
#include <string_view>

// How many players stand above a score on a board of the table `scores`, in a number of steps that no count of players
// changes: the tallies of the scores, which each change of a score keeps up to date.

namespace server {

/// Makes the tallies' table and the scores' index in the order of the boards, and empties the tallies.
extern const wire::Sql scoreTallies;

/// The most players under a head of the tallies that is not split, who are counted one by one from the scores.
constexpr std::int64_t mostUnderAHead = 64;

/// Counts one score more (a change of 1) or less (-1) on the board. A score counted in is stored already; one counted
/// out is stored still.
void tallyScore(wire::Database& database, std::string_view board, double score, int change,
                std::int64_t mostUnderAHead = server::mostUnderAHead);

/// The players on the board whose score is greater. -0 is 0.
std::int64_t playersAbove(wire::Database& database, std::string_view board, double score);

/// Counts every score anew, as the tables' update does for the scores from before the tallies.
void tallyAllScores(wire::Database& database, std::int64_t mostUnderAHead = server::mostUnderAHead);

} // namespace server
