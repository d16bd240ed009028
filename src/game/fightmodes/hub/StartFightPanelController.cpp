#include "game/fightmodes/hub/StartFightPanelController.h"

#include "game/fight/lineups/EnemyCapo.h"
#include "game/fight/lineups/EnemyCatalogue.h"
#include "game/fight/lineups/FightReward.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistPanelController.h"
#include "game/fightmodes/hub/FightEntry.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"

namespace game {

ENGINE_COMPONENT(StartFightPanelController);

void StartFightPanelController::open(FightModes mode) {
    engine::Object& panel = engine::instantiate("StartFightPanel", engine::getObject("GUIOverlayCanvas"));
    panel.get<StartFightPanelController>().initStartFightPanel(mode);
}

void StartFightPanelController::initStartFightPanel(FightModes mode) {
    currentFightMode = mode;
    get<engine::Text>("Title").setText(header());
    fillEnemyObjects();
    fillRewardObjects();
    onTap(this, "Content/FightButton", &StartFightPanelController::startFight);
}

std::string StartFightPanelController::header() const {
    const auto numbered = [](std::string_view key, int number) { return fmt::format("{}: {}", localize(key), number); };
    switch (currentFightMode) {
    case FightModes::StoryFight: return numbered("1368", StoryQuestManager::chapterCounter + 1);
    case FightModes::Heist: return numbered("1704", HeistManager::currentHeistPoints + 1);
    case FightModes::Event: return localize("1683");
    default: return numbered("1445", FightLevelManager::level);
    }
}

void StartFightPanelController::fillEnemyObjects() {
    int position = 0;
    for (const EnemyCapo& enemy : FightLevelManager::GetEnemyCapos(currentFightMode)) {
        engine::Object& slot = child("Content/Enemies").child(position);
        slot.setActive(true);
        slot.child("BossEnemy").setActive(enemy.isBoss);
        slot.get<engine::Text>("FirepowerText").setText(shortAmount(enemy.firePower));
        slot.get<engine::Image>("Mask/EnemyCapo")
            .setSprite(EnemyCatalogue::capoFor(enemy, position, currentFightMode).portrait());
        ++position;
    }
}

void StartFightPanelController::fillRewardObjects() {
    int position = 0;
    for (const FightReward& reward : FightLevelManager::getFightRewards(currentFightMode)) {
        std::string amount = shortAmount(reward.amount);
        if (reward.fightRewards == FightReward::FightRewards::OfflineProduction) amount += "/min";
        // An event's points depend on how the fight goes.
        if (currentFightMode == FightModes::Event) amount = "?";

        engine::Object& tile = child("Content/Rewards").child(position++);
        tile.setActive(true);
        tile.get<engine::Text>("AmountText").setText(amount);
        tile.get<engine::Image>("RewardImage").setSprite(reward.sprite());
    }
}

void StartFightPanelController::startFight() {
    // Marked only now, so that backing out of this panel leaves nothing behind for the next fight.
    FightLevelManager::isStoryFight = false;
    if (currentFightMode == FightModes::StoryFight) requestStoryFight();

    enterFight(currentFightMode);
    closePanel();
}

void StartFightPanelController::OnExitButtonClicked() {
    if (currentFightMode == FightModes::Event) FightMenuPanelController::openEventPanel();
    if (currentFightMode == FightModes::Heist) HeistPanelController::open();
    FightLevelManager::resetData();
    closePanel();
}

} // namespace game
