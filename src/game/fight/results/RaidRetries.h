#pragma once

#include "engine/base/DateTime.h"

/// The day's retries of lost raid defences: the first is free, the second costs a video, the others boss money.
namespace game::RaidRetries {

enum class Price { Free, Video, BossMoney };

Price nextPrice();
int GetCostForAttackFightRestart();
void count();
void resetOnNewDay();

} // namespace game::RaidRetries
