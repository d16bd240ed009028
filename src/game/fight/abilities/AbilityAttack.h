#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/abilities/ActiveAbility.h"

namespace game {

class FightBoard;

/// One use of an active ability: who cast it, whom it reaches, what it does to them and how that is undone.
class AbilityAttack {
public:
    enum class EffectDurationAndStartType {
        InstantEffect,
        InstantEffectWithDuration,
        /// The delayed ones wait for what was thrown to land.
        DelayedEffect,
        DelayedEffectWithDuration,
        DelayedUntilDeath,
    };

    static EffectDurationAndStartType getAffectTypeForAbility(AbilityType type);

    AbilityAttack(CapoFields affected, CapoField& casterField);

    Fighter& caster() const { return attackingCapoField->fighter(); }
    ActiveAbility& ability() const;
    EffectDurationAndStartType timing() const { return getAffectTypeForAbility(ability().activeAbilityType); }

    /// For the remote bomb this plants it.
    void activateAbilityEffect();
    /// Undoes an effect with a duration, or sets off the remote bomb.
    void endAbilityAttack(FightBoard& board) const;

    CapoFields affectedCapoFields;
    engine::Ref<CapoField> attackingCapoField;
    /// Of an effect that is running.
    double secondsLeft = 0;

private:
    double measure() const;
    void applyTo(CapoField& field) const;
    void undoOn(Fighter& target, double casterFirepower) const;
    void endTaunt(FightBoard& board) const;

    /// The damage, shield, armor or share that the effect was applied with.
    double amount = 0;
};

} // namespace game
