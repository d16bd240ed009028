#pragma once

#include "engine/base/State.h"

namespace game {

struct ActiveAbilityObject;

/// The special move that a fighter brings into one fight.
class ActiveAbility {
public:
    /// The names are reported with every use, and are those of the badges below "abilities/".
    enum class ActiveAbilityType {
        SingleTargetShot,
        SuperSingleTargetShot,
        ShotgunShot,
        DamageGrenade,
        DamageLowestHealth,
        RemoteBomb,
        Molotov,
        SelfShield,
        ShieldTriple,
        Taunt,
        DamageReflection,
        Cover,
        Heal,
        HealOverTime,
        DamageReduction,
        FirepowerBuff,
        FlashGrenade,
        IncreaseDamageTaken,
        Cleanse,
        Revive,
        Lifesteal,
        Bazooka,
    };

    /// A type's row of the balancing table.
    struct Values {
        int cost = 0;
        /// The factor on the caster's firepower; for lifesteal, the share itself.
        double scaling = 0;
        /// Both in seconds.
        float cooldown = 0;
        int duration = 0;
    };

    /// The next ability costs nothing, whoever uses it and in whichever fight.
    static inline bool& isFree = engine::state(false);

    static const Values& valuesOf(ActiveAbilityType type);

    explicit ActiveAbility(const ActiveAbilityObject& abilityObject);

    /// The amount of damage, shield, healing or whatever the ability gives. It uses up a one-use boost.
    double GetEffectDamage(double capoFirePower);
    /// The same for an amount that does not depend on firepower.
    double GetEffectPower();
    int getAbilityCostsForAbilityCostType() const;
    int getCaposAffectedForAbilityType() const;
    /// A level adds to the amount only where it adds no targets.
    double FactorForSingleTargetAbilities() const;
    /// The level itself, in seconds.
    int DurationForReflectAbility() const;
    /// Three at the first level, and one more for each further level.
    int getCaposAffectedByMultiHitAbility() const;

    void increaseGearBonus(double factor) { gearBonus *= factor; }
    /// A boost for one use ends a boost for the whole fight.
    void ActivateIncreasedAbilityDamage(bool fullFight) { boost = fullFight ? Boost::FullFight : Boost::NextUse; }
    void IncreaseEffectPower(double valueToIncrease) { increasedEffectPowerFactor += valueToIncrease; }

    ActiveAbilityType activeAbilityType;
    int level;
    float cooldown;
    int duration;

private:
    enum class Boost { None, NextUse, FullFight };

    /// Once a run. A row without its five fields is logged and left out.
    static void SetActiveAbilityValuesFromCsv();
    int GetDurationforActiveAbilityType() const;

    double gearBonus = 1;
    double increasedEffectPowerFactor = 1;
    Boost boost = Boost::None;
};

using AbilityType = ActiveAbility::ActiveAbilityType;

} // namespace game
