/*
 * Lists the rewards of a won fight on a row of prepared tiles and offers up to two ways on. The
 * rewards were granted before the panel appeared, so filling it only displays them. Leaving goes
 * through the base panel, while continuing keeps the player in the fight scene to pick a squad.
 */
#include "game/fight/results/FightRewardPanel.h"

#include "game/fight/FightManager.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(FightRewardPanel);

void FightRewardPanel::start() {
    ResultPanel::start();
    // One class serves two panels, and the button is optional, so it is looked up before it is
    // bound.
    if (find("ContinueButton")) onTap(this, "ContinueButton", &FightRewardPanel::CollectAndContinue);
}

void FightRewardPanel::fill(const FightRewardList& rewards) {
    const auto tiles = child("Rewards").children();
    // Surplus tiles are hidden: two rewards on three tiles switch the third off. Rewards beyond
    // the last tile are granted but not shown.
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        tiles[index]->setActive(index < rewards.size());
        if (index >= rewards.size()) continue;

        const FightReward& reward = rewards[index];
        const std::string amount = shortAmount(reward.amount);
        const bool isRate = reward.fightRewards == FightReward::FightRewards::OfflineProduction;
        tiles[index]->get<engine::Text>("AmountText").setText(isRate ? localize("FightPerMinute", amount) : amount);
        tiles[index]->get<engine::Image>("RewardImage").setSprite(reward.sprite());
    }
}

void FightRewardPanel::OnExitButtonClicked() {
    if (FightLevelManager::currentFightMode == FightModes::Heist) {
        // The heist moves on when its panel is left, not when the fight is won, and is saved
        // before the base class closes the panel.
        HeistManager::advance();
        HeistManager::saveHeist();
    }
    ResultPanel::OnExitButtonClicked();
}

void FightRewardPanel::CollectAndContinue() {
    // The ladder level was raised when the win was settled, and the number of enemies sets the
    // number of slots: four enemies open four.
    const auto enemies = static_cast<int>(FightLevelManager::GetEnemyCaposForFunFight().size());
    SelectCapoPanelController::setAvailableCapoSlots(enemies, true);
    dismiss().deactivatePanel();
}

} // namespace game
