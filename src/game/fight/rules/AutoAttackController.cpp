/*
 * Rolls a single shot without applying it. Dodge and critical hit are drawn independently, and the
 * result is a plain record that Battle lands later.
 */
#include "game/fight/rules/AutoAttackController.h"

#include "engine/base/Random.h"
#include "game/fight/fighters/Fighter.h"

namespace game::AutoAttackController {
namespace {

// The draw starts at 1, so a chance of 0 never succeeds.
bool roll(double percent) {
    return percent >= engine::random().range(1, 101);
}

} // namespace

AutoAttack getDamageForAutoAttack(CapoField& attacker) {
    const Fighter& shooter = attacker.fighter();
    // The slot must have a target; Battle skips those without one.
    const Fighter& target = *attacker.capoToAttack;
    const bool dodged = roll(target.dodgeChance);
    const bool critical = roll(shooter.critChance);
    // A firepower of 30 becomes 60 on a critical hit. A dodged shot can still be marked critical,
    // with zero damage.
    const double damage = critical ? shooter.firepower * critDamageFactor : shooter.firepower;
    return {attacker, dodged ? 0 : damage, critical, target.HasBuffOfType(BuffType::ReflectDamage)};
}

} // namespace game::AutoAttackController
