#pragma once

#include "game/fight/lineups/FightLevelManager.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The last look before the squad is chosen: who waits in this fight, and what a win pays.
class StartFightPanelController : public PanelControllerBase {
public:
    /// For a chapter, the ladder, a heist or the event.
    static void open(FightModes mode);

    void OnExitButtonClicked() override;

private:
    void initStartFightPanel(FightModes mode);
    std::string header() const;
    void fillEnemyObjects();
    void fillRewardObjects();
    void startFight();

    FightModes currentFightMode = FightModes::FunFight;
};

} // namespace game
