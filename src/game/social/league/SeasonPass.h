#pragma once

#include "game/shop/catalogue/Goods.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

/// The monthly season pass: ten stages reached by the season points of league fights, each with a free reward and one
/// for members of the club. Which rows are collected lives in the super managers' file, the points in the league's.
namespace SeasonPass {

constexpr int stages = 10;
constexpr std::array<int, stages> pointsForStage{20, 50, 80, 110, 150, 190, 240, 300, 370, 500};

/// How many rows the points open.
int getRewardStage(int totalPoints);
/// A later UTC month has begun since the stamp.
bool HasMonthPassed(std::int64_t timestamp);
std::int64_t SecondsUntilNextMonth();

/// Of stage 1 to 10; nothing for another.
std::vector<Goods> freeRewards(int stage);
std::vector<Goods> premiumRewards(int stage);

bool isCollected(int row, bool premium);
/// Grants the row's reward, notes it as collected and saves. A row that is collected or not reached gives nothing.
bool collect(int row, bool premium);

/// At the first look in a new month: grants every open row, the premium ones to members only, and starts the season
/// again from nothing. True if it did.
bool endSeasonIfDue();

/// Of the progress bar, from 0 to 1.
double progress();

} // namespace SeasonPass

} // namespace game
