#include "game/social/league/LeaderBoardCalculation.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace game {

namespace LeaderBoardCalculation {
namespace {

constexpr int MaxAmountOfCheckpoints = 12;
constexpr double hoursPerCheckpoint = 6;

using Targets = std::array<int, League::AmountOfEnemyPlayers>;

/// By league, the weakest opponent first. They rise from league to league, as the player's points are never reset.
constexpr std::array<Targets, 9> targetsByLeague{{
    {50, 100, 150, 200, 250, 300, 350, 500, 600},
    {400, 450, 500, 550, 600, 650, 700, 850, 950},
    {800, 850, 900, 950, 1000, 1050, 1100, 1250, 1350},
    {1350, 1400, 1450, 1500, 1550, 1550, 1600, 1750, 1900},
    {1950, 2000, 2050, 2100, 2200, 2250, 2250, 2400, 2500},
    {2700, 2750, 2800, 2850, 2900, 2950, 3000, 3150, 3250},
    {3550, 3600, 3650, 3700, 3750, 3800, 3900, 4000, 4100},
    {4400, 4450, 4500, 4550, 4600, 4700, 4750, 4850, 4950},
    {5250, 5300, 5350, 5400, 5500, 5600, 5700, 5750, 5800},
}};

int targetOf(int rankToEnd, LeagueName league) {
    const Targets& targets = targetsByLeague.at(static_cast<std::size_t>(league));
    return targets.at(static_cast<std::size_t>(League::AmountOfEnemyPlayers - rankToEnd));
}

/// Where the runner-up of the league below ends.
int pointsAtStart(LeagueName league) {
    return league == LeagueName::Iron ? 0 : targetOf(2, League::after(LeagueMove::Decline, league));
}

/// Up to four per cent short of the schedule, so that the figures look played for.
int GetPointsReached(int start, int target, int checkpoint, int pointsSoFar) {
    const double progress = static_cast<double>(checkpoint) / MaxAmountOfCheckpoints;
    const int scheduled = engine::toInt(engine::roundEven(progress * (target - start) + start, 0));
    const int reached = scheduled * engine::random().range(96, 101) / 100;
    return reached < pointsSoFar ? scheduled : reached;
}

} // namespace

int checkpointAt(double hoursSinceEventStarted) {
    const int passed = engine::floorToInt(hoursSinceEventStarted / hoursPerCheckpoint);
    return passed >= 1 && passed < MaxAmountOfCheckpoints ? passed : MaxAmountOfCheckpoints;
}

void SetRankPoints(int checkpoint, std::span<Rank> opponents, LeagueName league) {
    for (Rank& opponent : opponents) {
        if (opponent.lastCheckpointCalculated >= checkpoint) continue;
        opponent.pointsReached = GetPointsReached(pointsAtStart(league), targetOf(opponent.rankToEnd, league),
                                                  checkpoint, opponent.pointsReached);
        opponent.lastCheckpointCalculated = checkpoint;
    }
}

} // namespace LeaderBoardCalculation

} // namespace game
