/*
 * Picks the bonus panel once, on start, from the current fight mode: story and fun fights share
 * one, a heist has its own, and other modes show neither.
 */
#include "game/fightmodes/results/VictoryPanelController.h"

#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(VictoryPanelController);

void VictoryPanelController::start() {
    setBonusPanel();
}

void VictoryPanelController::setBonusPanel() {
    const FightModes mode = FightLevelManager::currentFightMode;
    child("BonusPanel").setActive(mode == FightModes::StoryFight || mode == FightModes::FunFight);
    child("BonusPanelHeist").setActive(mode == FightModes::Heist);
}

} // namespace game
