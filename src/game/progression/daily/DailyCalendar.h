#pragma once

#include <span>

#include "game/shop/catalogue/Goods.h"

namespace game {

/// The 28 daily rewards and the player's place among them, which the preferences keep.
namespace DailyCalendar {

std::span<const Goods> rewards();
/// From 0: the day that is collected next, and so the number of those that were.
int nextDay();

/// More than a day has passed since the last collection.
bool IsRewardReady();
double secondsUntilReady();

/// After more than two days without a collection the calendar begins again. Tells whether that is so.
bool restartIfMissed();
/// Grants the next day's reward so many times, saves, and tells what it was.
Goods collect(int factor);

} // namespace DailyCalendar

} // namespace game
