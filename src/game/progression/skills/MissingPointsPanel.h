#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/progression/skills/SkilltreeInfo.h"

namespace game {

/// Sells the points that a level still lacks, for the cash of their lane's city or for boss money.
class MissingPointsPanel : public PanelControllerBase {
public:
    void offer(const SkilltreeInfo& skill, int missing);

private:
    void start() override;
    void update() override;
    void OnBuySkillpointsWithCashMoneyClicked() const;
    void OnBuySkillpointsWithBossMoneyClicked() const;
    void handOver() const;

    SkillColors lane = SkillColors::Red;
    Location city = Location::Location1;
    int points = 0;
};

} // namespace game
