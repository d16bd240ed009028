#pragma once

#include "game/minigames/revolver/RevolverSpin.h"

#include <string>

namespace game {

/// Turns what a spin has won into the player's boosts, vouchers, chests, safes and card packs.
class SpinRewardController {
public:
    static void transformSpinRewardsIntoCorrectRewards(const RevolverSpin& spin);

    /// How long a power-up of that class runs: the harder, the shorter.
    static int getBoostDurationBasedOnRewardClass(const SpinReward& reward);
    /// The same as a short text: "1h", "30m", "10m", "5m".
    static std::string getBoostDurationStringBasedOnRewardClass(const SpinReward& reward);
};

} // namespace game
