#pragma once

#include "game/fight/lineups/EnemyCapo.h"

/// The stages of the ladder, from 1: ten that are built in, then one for each row of its table.
namespace game::FightLadder {

constexpr int builtInStages = 10;

LineUp lineUpOf(int stage);
double bulletsOf(int stage);
bool hasBoss(int stage);
/// The same enemies with uneven values, which still add up to the same.
LineUp spread(LineUp enemies);

} // namespace game::FightLadder
