#pragma once

#include "game/fight/lineups/EnemyCapo.h"

/// The stages of the ladder, from 1: ten that are built in, then one for each row of its table.
namespace game::FightLadder {

constexpr int builtInStages = 10;
/// Past its table each stage meets the table's last row, so the ladder has no end. A file's stage is read up to this
/// one, which no player reaches, and the stages shown after it still count up.
constexpr int lastStage = 1'000'000;

LineUp lineUpOf(int stage);
double bulletsOf(int stage);
bool hasBoss(int stage);
/// The same enemies with uneven values, which still add up to the same.
LineUp spread(LineUp enemies);

} // namespace game::FightLadder
