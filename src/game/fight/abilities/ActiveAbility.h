#pragma once

namespace game {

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
};

} // namespace game
