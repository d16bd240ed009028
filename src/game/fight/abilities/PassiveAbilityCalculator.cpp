/*
 * Applies each squad member's passive to the whole squad, the giver included, by raising the
 * fighters' stats directly. Since the stats themselves are changed, a second run would raise them
 * again.
 */
#include "game/fight/abilities/PassiveAbilityCalculator.h"

#include "engine/base/Numbers.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/lineups/FightTables.h"

#include <cmath>

namespace game::PassiveAbilityCalculator {
namespace {

constexpr double ExtraAbilityPointsPerPercent = 0.04;

} // namespace

void calculateBaseStatsWithPassiveAbilities(const CapoFields& squad) {
    for (const auto& giver : squad) {
        const auto& passive = giver->fighter().passiveAbility;
        if (!passive) continue;
        for (const auto& receiver : squad)
            increaseCapoStatsForPassiveAbilitiy(receiver->fighter(), *passive);
    }
}

void increaseCapoStatsForPassiveAbilitiy(Fighter& fighter, const PassiveAbility& passive) {
    using enum PassiveAbility::PassiveAbilityType;
    // Fractions are dropped, so small values may give nothing: DamageReduction starts at 0.33 and
    // yields 0 points up to level 12, then 1 at level 13.
    const double points = std::trunc(passive.powerAt(fighter.level));
    const double percent = percentAtLevel(fighter.level);

    switch (passive.passiveAbilityType) {
    case CritChance: fighter.increaseCritChance(points); break;
    case DodgeChance: fighter.increaseDodgeChance(points); break;
    case DamageReduction: fighter.increaseArmor(points); break;
    // The share is taken from the current firepower. At 10 percent, 250 gives 25; a second such
    // passive then finds 275 and gives 27.
    case Firepower: fighter.increaseFirepower(std::trunc(percent / 100 * fighter.firepower)); break;
    case Health: fighter.increaseHealth(std::trunc(percent / 100 * fighter.maxHealth)); break;
    case AbilityPoints:
        fighter.increaseAbilityPowerGeneration(engine::roundEven(percent * ExtraAbilityPointsPerPercent, 2));
        break;
    }
}

// Levels start at 1 and rows at 0, hence the subtraction.
double percentAtLevel(int level) {
    return FightTables::row("PassiveScalingExport", level - 1).number(1);
}

} // namespace game::PassiveAbilityCalculator
