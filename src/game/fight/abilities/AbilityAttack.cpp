/*
 * Applies one use of an ability to the slots it reaches and later takes it back. Activation
 * measures the strength once, stores it with the running time, and then goes through the targets;
 * the end goes through the same slots and reverses what lasts. Taunt is the exception, with a
 * shield for its caster and an ending of its own that gives the targets a new aim. Caster and
 * targets are looked up through their slots on every call, so those slots must stay filled while
 * the attack lives.
 */
#include "game/fight/abilities/AbilityAttack.h"

#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/rules/FightBoard.h"

namespace game {
namespace {

using enum AbilityType;
using enum AbilityAttack::EffectDurationAndStartType;

/// A firepower buff has doubled its caster, so half of what he has at its end is what each was given.
constexpr double firepowerFactor = 2;

void hit(Fighter& target, double damage) {
    target.TakeDamage(damage, false, Fighter::DamageSource::CapoAbility);
}

} // namespace

AbilityAttack::EffectDurationAndStartType AbilityAttack::getAffectTypeForAbility(AbilityType type) {
    // The type decides which list the controller keeps the attack in. A type not named here works
    // at once and is never undone, so a new one with a duration has to be added.
    switch (type) {
    case Taunt:
    case DamageReflection:
    case HealOverTime:
    case DamageReduction:
    case FirepowerBuff:
    case IncreaseDamageTaken:
    case Lifesteal: return InstantEffectWithDuration;
    case DamageGrenade: return DelayedEffect;
    case Molotov:
    case FlashGrenade:
    case Bazooka: return DelayedEffectWithDuration;
    case RemoteBomb: return DelayedUntilDeath;
    default: return InstantEffect;
    }
}

AbilityAttack::AbilityAttack(CapoFields affected, CapoField& casterField)
    : affectedCapoFields(std::move(affected)), attackingCapoField(casterField) {}

ActiveAbility& AbilityAttack::ability() const {
    return caster().activeAbility.value();
}

void AbilityAttack::activateAbilityEffect() {
    // Measured before anyone is touched, so all targets get the same amount even when the caster
    // is one of them and his firepower changes on the way.
    amount = measure();
    secondsLeft = ability().duration;
    // The shield goes to the taunter himself; those he taunts only get a new aim below.
    if (ability().activeAbilityType == Taunt) caster().setShield(amount);
    for (const auto& field : affectedCapoFields)
        applyTo(*field);
}

double AbilityAttack::measure() const {
    switch (ability().activeAbilityType) {
    // Taken as it is, without the caster's firepower.
    case Lifesteal: return ability().GetEffectPower();
    case Bazooka: return caster().firepower;
    case Molotov: // Measured for each target, so a one-use boost reaches only the first.
    case DamageReflection:
    case FlashGrenade:
    // For these `applyTo` doesn't read the amount, so the zero has no effect.
    case Cleanse: return 0;
    default: return ability().GetEffectDamage(caster().firepower);
    }
}

void AbilityAttack::applyTo(CapoField& field) const {
    Fighter& target = field.fighter();
    switch (ability().activeAbilityType) {
    case SingleTargetShot:
    case SuperSingleTargetShot:
    case DamageLowestHealth:
    case ShotgunShot:
    case DamageGrenade: return hit(target, amount);
    case RemoteBomb: return target.TaggedByRemoteBomb(amount, caster());
    case Molotov: return target.BurnCapo(true, ability(), caster().firepower, caster());
    case SelfShield:
    case ShieldTriple: return target.setShield(amount);
    // Turns the slot's aim to the caster, whoever it was on before. The old aim is not kept, which
    // is why the end has to search for a new one.
    case Taunt: field.capoToAttack = caster(); return target.startBeingTaunted(caster());
    case DamageReflection: return target.setReflectionActivationState(true);
    case Cover: return target.SetCover(amount);
    case Heal: return target.HealCapo(amount);
    case HealOverTime: return target.ActivateOverTimeHealing(amount);
    case DamageReduction: return target.increaseArmor(amount);
    case FirepowerBuff: return target.increaseFirepower(amount);
    case FlashGrenade: return target.stunCapoFighter(FlashGrenade, caster());
    case IncreaseDamageTaken: return target.IncreasingDamageTaken(amount, caster());
    case Cleanse: return target.CleanseAllDebuffs();
    case Revive: return target.Revive(amount);
    case Lifesteal: return target.SetLifesteal(amount);
    // The damage is final; when the time is up, only the stun is taken back.
    case Bazooka: target.stunCapoFighter(Bazooka, caster()); return hit(target, amount);
    }
}

void AbilityAttack::endAbilityAttack(FightBoard& board) const {
    if (ability().activeAbilityType == Taunt) return endTaunt(board);

    // Read once before the loop, because undoing a firepower buff may lower the caster's own. If
    // he has 200 at the end, each target loses 100; read again after his turn, it would be 100 and
    // the next would lose 50.
    const double casterFirepower = caster().firepower;
    for (const auto& field : affectedCapoFields)
        undoOn(field->fighter(), casterFirepower);
}

void AbilityAttack::undoOn(Fighter& target, double casterFirepower) const {
    switch (ability().activeAbilityType) {
    case RemoteBomb: return target.DamagedByRemoteBomb();
    case Molotov: return target.BurnCapo(false, ability(), caster().firepower, caster());
    case DamageReflection: return target.setReflectionActivationState(false);
    case HealOverTime:
        target.EndBuff(BuffType::HealOverTime);
        return target.show(&FighterDisplayController::endBuffAbility, HealOverTime);
    case Lifesteal: return target.EndLifestealBuff();
    // Takes off the stored amount that was added, even if the caster's firepower has changed
    // since.
    case DamageReduction: return target.decreaseArmor(amount, DamageReduction);
    case FirepowerBuff: return target.decreaseFirepower(casterFirepower / firepowerFactor);
    case FlashGrenade:
    case Bazooka: return target.endStunCapoFighter();
    case IncreaseDamageTaken: return target.EndIncreasedDamageDebuff();
    // Reached by effects that leave nothing to take back, such as a shot or a heal.
    default: return;
    }
}

void AbilityAttack::endTaunt(FightBoard& board) const {
    // Those who aim at a fallen taunter turn away with their next shot.
    if (!caster().isAlive()) return;

    for (const auto& field : affectedCapoFields) {
        // The dead need no aim; the living still point at the taunter until the board finds them a
        // target.
        if (field->fighter().isAlive()) board.searchTargetToAttack(*field);
    }
    caster().endTauntingAnimation();
}

} // namespace game
