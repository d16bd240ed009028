/*
 * Shows the enemies and rewards of a chosen fight before it begins, and starts it or backs out.
 * open() instantiates the panel and hands it the mode, from which title, enemy slots, reward tiles
 * and the button's action are filled once. Starting goes through enterFight(), which moves from
 * the hub to the squad selection; leaving returns to the panel that an event or heist was chosen
 * from.
 */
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

void StartFightPanelController::initStartFightPanel(FightModes fightMode) {
    // Kept for OnExitButtonClicked(), which gets no mode of its own and has to know where to
    // return.
    currentFightMode = fightMode;
    fillPanelComponents(fightMode);
    addButtonComponents(fightMode);
}

void StartFightPanelController::fillPanelComponents(FightModes fightMode) {
    // All slots go dark first, since fillEnemyObjects() only switches on as many as there are
    // enemies.
    for (const auto& slot : child("Content/Enemies").children())
        slot->setActive(false);

    const auto numbered = [](std::string_view key, int number) { return fmt::format("{}: {}", localize(key), number); };
    auto& header = get<engine::Text>("Title");
    switch (fightMode) {
    // Chapters and heist points count from 0 and are raised by one for the title, so counter 0
    // reads as 1. The ladder's level already counts from 1 and is shown as it is.
    case FightModes::StoryFight: header.setText(numbered("1368", StoryQuestManager::chapterCounter + 1)); break;
    case FightModes::FunFight: header.setText(numbered("1445", FightLevelManager::level)); break;
    case FightModes::Heist: header.setText(numbered("1704", HeistManager::currentHeistPoints + 1)); break;
    case FightModes::Event: header.setText(localize("1683")); break;
    default: break;
    }
    fillEnemyObjects(fightMode);
    fillRewardObjects(fightMode);
}

void StartFightPanelController::fillEnemyObjects(FightModes fightMode) {
    int position = 0;
    for (const EnemyCapo& enemy : FightLevelManager::GetEnemyCapos(fightMode)) {
        // The position picks both the slot and, for some bosses, the look, so the order of the
        // enemy list shows on screen. The layout needs a slot for each enemy in the list.
        engine::Object& slot = child("Content/Enemies").child(position);
        slot.setActive(true);
        slot.child("BossEnemy").setActive(enemy.isBoss);
        slot.get<engine::Text>("FirepowerText").setText(shortAmount(enemy.firePower));
        const Capo look = EnemyCatalogue::find(getKeyForEnemy(enemy.isBoss, position, fightMode));
        slot.get<engine::Image>("Mask/EnemyCapo").setSprite(look.portrait());
        ++position;
    }
}

// Event and heist bosses look the same in any position. In the other modes a boss's look depends
// on its index: 0 gives "Molotov", 1 and 4 "Stun", 2 and 3 "Balzoni", and anything from 5 on
// "Molotov" again.
std::string StartFightPanelController::getKeyForEnemy(bool isBoss, int index, FightModes fightMode) {
    if (fightMode == FightModes::Event) return isBoss ? "ShotgunDrummel" : "Normal";
    if (fightMode == FightModes::Heist) return isBoss ? "ShotgunCop" : "Cop";
    if (!isBoss) return "Normal";

    switch (index) {
    case 1:
    case 4: return "Stun";
    case 2:
    case 3: return "Balzoni";
    default: return "Molotov";
    }
}

void StartFightPanelController::fillRewardObjects(FightModes fightMode) {
    // An event's points depend on how the fight goes.
    constexpr int unknownAmountsOfEvent = 2;
    int position = 0;
    for (const FightReward& reward : FightLevelManager::getFightRewards(fightMode)) {
        std::string amount = shortAmount(reward.amount);
        if (reward.fightRewards == FightReward::FightRewards::OfflineProduction) amount += "/min";
        // Replaces the whole text, with any "/min" suffix. In an event, tiles 0 and 1 therefore
        // read "?", and the amounts begin at tile 2, so this relies on the order in which the
        // rewards are listed.
        if (fightMode == FightModes::Event && position < unknownAmountsOfEvent) amount = "?";

        engine::Object& tile = child("Content/Rewards").child(position++);
        tile.setActive(true);
        tile.get<engine::Text>("AmountText").setText(amount);
        tile.get<engine::Image>("RewardImage").setSprite(getRewardSprite(reward.fightRewards));
    }
}

engine::Sprite StartFightPanelController::getRewardSprite(FightReward::FightRewards fightRewards) {
    // Cash has no picture on this panel, so a reward list containing it ends in an exception
    // instead of a wrong tile.
    if (fightRewards == FightReward::FightRewards::Cash) throw std::out_of_range("fightRewards");
    return FightReward{.fightRewards = fightRewards}.sprite();
}

void StartFightPanelController::addButtonComponents(FightModes fightMode) {
    // The mode is captured by value, so the button keeps the one this panel was filled for.
    onTap(this, "Content/FightButton", [this, fightMode] { startFight(fightMode); });
}

void StartFightPanelController::startFight(FightModes fightMode) {
    // Marked only now, so that backing out of this panel leaves nothing behind for the next fight.
    FightLevelManager::isStoryFight = false;
    // Sets the flag just cleared above again, for a story fight only. Both steps come before
    // enterFight(), so a flag left from an earlier story fight cannot colour a ladder or heist
    // fight.
    if (fightMode == FightModes::StoryFight) requestStoryFight();

    enterFight(fightMode);
    closePanel();
}

void StartFightPanelController::OnExitButtonClicked() {
    // The event or heist panel is opened again before this one closes. Story and ladder fights
    // have no panel in between, so closing simply uncovers the hub.
    if (currentFightMode == FightModes::Event) openEventPanel();
    if (currentFightMode == FightModes::Heist) openHeistPanel();
    FightLevelManager::resetData();
    closePanel();
}

void StartFightPanelController::openEventPanel() {
    FightMenuPanelController::openEventPanel();
}

void StartFightPanelController::openHeistPanel() {
    HeistPanelController::open();
}

} // namespace game
