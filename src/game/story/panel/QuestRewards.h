#pragma once

#include "game/story/QuestTask.h"

namespace engine {
class Object;
}

namespace game {

/// The cash, bullets or safes that the task would pay now; 1 for a special quest's choice.
IdleNumber rewardAmountOf(const QuestTask& task);
/// Pays it, and lets it fly from `origin` to its counter.
void collectReward(const QuestTask& task, const engine::Object& origin);

} // namespace game
