#pragma once

#include "game/social/profile/PlayerRecords.h"

namespace game {

enum class LeagueName { Iron, Bronze, Silver, Gold, Platinum, Diamond, Master, GrandMaster, Challenger };

/// What a place means for the next weekend's league.
enum class LeagueMove { Decline, Continue, Rise };

/// One of the ten entries of a weekend's table.
struct Rank {
    int pointsReached = 0;
    PlayerProfileDisplay playerProfileDisplay;
    /// The place that an opponent aims for, from 1 to 9. The player's own entry has 0.
    int rankToEnd = 0;
    int lastCheckpointCalculated = 0;

    bool isPlayer() const { return rankToEnd == 0; }

    SAVED_FIELDS(pointsReached, playerProfileDisplay, rankToEnd, lastCheckpointCalculated)
};

struct RankingFightStage {
    /// Fights won this weekend.
    int fightStage = 0;
    // Fights started today.
    int normalFightCounter = 0;
    int adFightCounter = 0;
    int bossMoneyFightCounter = 0;

    SAVED_FIELDS(fightStage, normalFightCounter, adFightCounter, bossMoneyFightCounter)
};

/// The league's rules. A place counts from 0.
namespace League {

constexpr int AmountOfEnemyPlayers = 9;
constexpr int rewardedPlaces = 3;

/// The first three go up and the last three down; nothing where there is no league to go to.
std::optional<LeagueMove> moveFor(int place, LeagueName league);
LeagueName after(LeagueMove move, LeagueName league);
/// The price of a fight, by those that were bought today.
int getBossMoneyCost(int fightsBought);
std::string getLeagueName(LeagueName league);
/// The address of its emblem.
std::string icon(LeagueName league);

} // namespace League

} // namespace game
