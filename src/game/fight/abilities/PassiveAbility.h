#pragma once

#include "engine/graphics/Sprite.h"

namespace game {

/// A capo's gift to the whole squad: it raises one stat of every fighter at the start of a fight.
struct PassiveAbility {
    enum class PassiveAbilityType { CritChance, Firepower, DamageReduction, Health, DodgeChance, AbilityPoints };

    double getPassiveBaseValue() const;
    static double getPassiveSkillEffectPower(double baseValue, int level);
    /// This ability's own base value, grown to that level.
    double powerAt(int level) const { return getPassiveSkillEffectPower(getPassiveBaseValue(), level); }
    engine::Sprite abilitySprite() const;

    PassiveAbilityType passiveAbilityType{};
};

} // namespace game
