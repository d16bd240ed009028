#pragma once

#include "game/fight/CapoField.h"

namespace game {

struct PassiveAbility;

/// Every passive of the squad raises a stat of every member, by an amount that follows the receiver's level.
namespace PassiveAbilityCalculator {

/// One after the other, so two passives of one kind compound.
void calculateBaseStatsWithPassiveAbilities(const CapoFields& squad);
void increaseCapoStatsForPassiveAbilitiy(Fighter& fighter, const PassiveAbility& passive);
/// For firepower, health and ability points.
double percentAtLevel(int level);

} // namespace PassiveAbilityCalculator

} // namespace game
