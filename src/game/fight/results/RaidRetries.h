#pragma once

#include "engine/base/DateTime.h"

/// The day's retries of lost raid defences: the first is free, the second costs a video, the others boss money.
namespace game::RaidRetries {

enum class Price { Free, Video, BossMoney };

Price nextPrice();
int GetCostForAttackFightRestart();
void count();
void resetOnNewDay();
/// The stamp and `localNow` are both the player's local time, so that the day turns at the player's midnight: a local
/// stamp read against the UTC date let the free retry back at every look for hours each day west of Greenwich. A stamp
/// from a later month counts as long past, unless it is no further ahead than a move west can set local time back.
bool hasDayPassed(std::int64_t stampTicks, engine::DateTime localNow);

} // namespace game::RaidRetries
