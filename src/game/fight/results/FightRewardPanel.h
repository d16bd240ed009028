#pragma once

#include "game/fight/lineups/FightReward.h"
#include "game/fight/results/ResultPanel.h"

namespace game {

/// Shows what a won heist or ladder fight has paid. The ladder's also leads straight to the next stage.
class FightRewardPanel : public ResultPanel {
public:
    void fill(const FightRewardList& rewards);
    void OnExitButtonClicked() override;

private:
    void start() override;
    void CollectAndContinue();
};

} // namespace game
