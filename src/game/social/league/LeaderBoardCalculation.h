#pragma once

#include "game/social/league/League.h"

#include <span>

namespace game {

/// The points of the nine simulated opponents, which rise every six hours towards a target for each.
namespace LeaderBoardCalculation {

constexpr int PointsForDealingDamage = 30;
constexpr int PointsForWinning = 20;
constexpr int SeasonPointsForDealingDamage = 4;
constexpr int SeasonPointsForWinning = 6;

/// From 1 to 11 in the course of a weekend. Before its sixth hour and after its end it is the last, 12.
int checkpointAt(double hoursSinceEventStarted);
/// Leaves alone those who have passed that checkpoint.
void SetRankPoints(int checkpoint, std::span<Rank> opponents, LeagueName league);

} // namespace LeaderBoardCalculation

} // namespace game
