#pragma once

#include "engine/base/OrderedMap.h"
#include "game/foundation/online/analytics/DataForms.h"
#include "game/minigames/revolver/SpinReward.h"

#include <vector>

namespace game {

/// One bought spin: the cylinder, and what has been won so far. It lives only in memory.
class RevolverSpin {
public:
    RevolverSpin() { createFirstRevolverSpinRewards(); }

    void addRewardsInRevolver(const SpinReward& reward) { rewardsInRevolver.push_back(reward); }
    void addNewEarnedReward(int round, const SpinReward& reward);
    void removeRewardFromRevolverCylinder(const SpinReward& reward);
    /// The entry of that chamber; the first one, with an error logged, if none has it.
    const SpinReward& getRewardAtIndex(int chamber) const;
    void setSpinToNextState() { ++currentSpinState; }

    int getCurrentSpinState() const { return currentSpinState; }
    const std::vector<SpinReward>& getRewardsInRevolver() const { return rewardsInRevolver; }
    std::vector<SpinReward>& getRewardsInRevolver() { return rewardsInRevolver; }
    const engine::OrderedMap<int, SpinReward>& getCurrentlyEarnedRewards() const { return currentlyEarnedRewards; }
    const std::vector<SavedSpinReward>& getEarnedRewardsToSave() const { return earnedRewardsToSave; }

private:
    void createFirstRevolverSpinRewards();

    /// The round that is played now, from 1.
    int currentSpinState = 1;
    /// In the order of the draw, at most one for each chamber.
    std::vector<SpinReward> rewardsInRevolver;
    /// By the round that won them.
    engine::OrderedMap<int, SpinReward> currentlyEarnedRewards;
    std::vector<SavedSpinReward> earnedRewardsToSave;
};

} // namespace game
