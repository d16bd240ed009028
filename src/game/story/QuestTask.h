#pragma once

#include "engine/base/Record.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/story/TaskType.h"

#include <string>

namespace game {

/// One thing to do and what it pays: a task of a chapter, a special quest, a milestone or a mini-game quest. Make one
/// with named fields: `QuestTask{.amountNeeded = 3, .taskType = TaskType::JoinClan, .amount = 50}`.
struct QuestTask {
    /// Mini-game quests carry 0, which is none of these.
    enum class QuestRewardType { Cash = 1, Bullets, GoldenSafe, MysteriousSafe, SpecialReward };

    IdleNumber amountNeeded = 0;
    IdleNumber currentAmount = 0;
    /// The reward was collected.
    bool fulfilled = false;
    std::string description{};
    DifficultyLevel difficultyLevel = DifficultyLevel::BEGINNER;
    TaskType taskType = TaskType::EARN_CASH;
    /// Which one is meant: the floor (-1 is the first), the blockade's number, the prestige step or the city.
    int specialIndicator = 0;
    /// The business in which it counts; empty for any.
    std::string scene{};
    /// Of the reward: seconds of production, safes or boss money.
    double amount = 0;
    QuestRewardType rewardType{};
    bool displayed = false;

    SAVED_FIELDS(amountNeeded, currentAmount, fulfilled, description, difficultyLevel, taskType, specialIndicator,
                 scene, amount, rewardType, displayed)
    /// A floor's task names a floor, the first as -1: another number was not the game's.
    void afterLoad() const;

    bool hasReachedGoal() const { return currentAmount >= amountNeeded; }

    /// What the player did before such a task became active counts towards it.
    static bool taskTypeRequiresCheckAtInitialization(TaskType taskType);
};

} // namespace game
