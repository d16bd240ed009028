#pragma once

#include "engine/graphics/Sprite.h"

#include <vector>

namespace game {

/// One of the things that a won fight gives.
struct FightReward {
    enum class FightRewards {
        Cash,
        Bullets,
        NormalSafe,
        /// The rare safe.
        GoldenSafe,
        /// The legendary safe.
        MysteriousSafe,
        HeistPoints,
        EventPoints,
        SeasonPoints,
        /// Only shown: the bullets a minute that the stage brings.
        OfflineProduction,
    };

    engine::Sprite sprite() const;
    bool operator==(const FightReward&) const = default;

    double amount = 0;
    FightRewards fightRewards = FightRewards::Cash;
};

using FightRewardList = std::vector<FightReward>;

} // namespace game
