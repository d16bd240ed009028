#pragma once

#include "game/fight/abilities/ActiveAbility.h"

namespace game {

class AbilityAttackController;
class FightBoard;
class Fighter;

/// Bosses earn points with each hit, and fire as soon as they have enough. They know no cooldown.
namespace BossFightManager {

int GetCostForAbilityType(AbilityType type);
/// Bosses of the same name charge each other.
void addAbilityPoints(const FightBoard& board, const Fighter& hittingBoss);
void checkAbilityProgressOfBoss(const FightBoard& board, AbilityAttackController& controller);

} // namespace BossFightManager

} // namespace game
