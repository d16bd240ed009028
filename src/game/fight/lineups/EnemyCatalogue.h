#pragma once

#include "game/capos/collection/Capo.h"
#include "game/fight/lineups/FightLevelManager.h"

/// The eleven kinds of enemy, of assets/tables/fight/Enemies.csv.
namespace game::EnemyCatalogue {

/// With no health or firepower yet. Throws for an unknown key.
Capo find(std::string_view key);
/// The enemy as he stands on that slot in that mode: heists and events have gangs of their own, and a boss's slot
/// decides his ability.
Capo capoFor(const EnemyCapo& enemy, int slot, FightModes mode);

} // namespace game::EnemyCatalogue
