#pragma once

#include "game/fight/lineups/FightReward.h"

namespace game {

class Battle;
class FightManager;

/// What follows a fight: rewards, counters, reports, saves and the panel that tells the player.
namespace FightResults {

/// For a fight that has a winner. Everything is granted and saved before the player sees it.
void conclude(FightManager& fightManager);
/// A tie pays nothing and counts for nothing.
void showTie(const Battle& battle);
/// Throws for the kinds that no fight grants this way: cash, event points and season points.
void AddFightRewardsToInventory(const FightRewardList& rewards);
/// Takes a new player from his first fight to his first business.
void leaveFirstFight();

} // namespace FightResults

} // namespace game
