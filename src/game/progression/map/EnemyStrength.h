#pragma once

#include "engine/core/Object.h"
#include "game/fight/lineups/EnemyCapo.h"

namespace game {

/// Fills in the two sums of a panel that includes the template "progression/map/EnemyStrength".
void showEnemyStrength(const engine::Object& panel, const LineUp& enemies);

} // namespace game
