#pragma once

#include "engine/core/Ref.h"

namespace game {

class Fighter;

/// Something that runs on a fighter. Nothing counts it down: whoever applied it ends it.
struct FightEffect {
    double effectPower = 0;
};

struct BuffEffect : FightEffect {
    /// The first two are never in a list: firepower buffs and damage reduction change the stats themselves.
    enum class BuffEffectType { IncreasedFirepower, ReducedDamage, HealOverTime, LastStand, ReflectDamage, Lifesteal };

    BuffEffectType buffEffectType{};
};

struct DebuffEffect : FightEffect {
    enum class DebuffEffectType { Stun, Burn, IncreasedDamage, Taunted, RemoteBombTagged };

    DebuffEffectType debuffEffectType{};
    engine::Ref<Fighter> capoUsedDebuff;
};

using BuffType = BuffEffect::BuffEffectType;
using DebuffType = DebuffEffect::DebuffEffectType;

} // namespace game
