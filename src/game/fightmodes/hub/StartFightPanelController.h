#pragma once

#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/lineups/FightReward.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The last look before the squad is chosen: who waits in this fight, and what a win pays.
class StartFightPanelController : public PanelControllerBase {
public:
    /// For a chapter, the ladder, a heist or the event.
    static void open(FightModes mode);

    void initStartFightPanel(FightModes fightMode);
    /// The enemy whose picture stands in that place of the line-up.
    static std::string getKeyForEnemy(bool isBoss, int index, FightModes fightMode);
    /// Any kind that a fight can pay but cash.
    static engine::Sprite getRewardSprite(FightReward::FightRewards fightRewards);

    void OnExitButtonClicked() override;

private:
    void fillPanelComponents(FightModes fightMode);
    void fillEnemyObjects(FightModes fightMode);
    void fillRewardObjects(FightModes fightMode);
    void addButtonComponents(FightModes fightMode);
    void startFight(FightModes fightMode);
    static void openEventPanel();
    static void openHeistPanel();

    FightModes currentFightMode = FightModes::FunFight;
};

} // namespace game
