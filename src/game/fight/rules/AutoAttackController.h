#pragma once

#include "game/fight/CapoField.h"

namespace game {

/// One fighter's shot of one round, rolled but not yet landed.
struct AutoAttack {
    engine::Ref<CapoField> capoField;
    /// Zero when the target has dodged.
    double damage = 0;
    bool wasCritical = false;
    bool wasReflected = false;
};

namespace AutoAttackController {

constexpr double critDamageFactor = 2;

/// Rolls the attack of the slot's fighter at his current target.
AutoAttack getDamageForAutoAttack(CapoField& attacker);

} // namespace AutoAttackController

} // namespace game
