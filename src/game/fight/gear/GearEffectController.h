#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/gear/GearAbility.h"

namespace game {

/// One firing of a gear ability.
struct GearAbilityEffect {
    GearAbility ability;
    engine::Ref<CapoField> capoFieldUsingGear;
    CapoFields capoFightersEffected;
};

namespace GearEffectController {

void useAbility(const GearAbilityEffect& effect);

} // namespace GearEffectController

} // namespace game
