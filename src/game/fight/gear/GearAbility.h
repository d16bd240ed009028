#pragma once

namespace game {

/// What a legendary gear card does in a fight. All copies of a card share one record.
struct GearAbility {
    enum class GearAbilityType {
        InstantBonusDamage,
        DamageOnDeath,
        InstantBonusFirepower,
        BonusFirepowerPerRound,
        BonusFirepowerAtHp,
        ShieldAllCapos,
        ShieldAtHp,
        ShieldOnDeath,
        HealCapos,
        LastStand,
        DoubleAbilityDamage,
        IncreasedAbilityPoints,
        NoAbilityCost,
        AbilityPointsAtDeath,
        IncreasedAbilityDamage,
    };
    enum class GearTriggerType { Start, HpReached, PerRound, Death };
    /// Damage goes to the other side, all else to the wearer's.
    enum class GearEffect { Damage, Shield, Heal, Buff };

    GearAbilityType gearAbilityType{};
    double factor = 0;
    /// 1 is a single target, any other number a whole side.
    int amountEffected = 1;
    GearTriggerType trigger{};
    /// For `HpReached`: the share of health at or below which it fires.
    double triggerValue = 0;
    GearEffect gearEffect{};
    /// It has fired its one time in this fight.
    bool isUsed = false;
};

} // namespace game
