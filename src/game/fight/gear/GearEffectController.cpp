/*
 * Carries out one firing of a gear ability on targets that were chosen beforehand. The wearer is
 * told first, then the type decides the route: three types are handled once for the whole firing,
 * because they need the wearer, the shared points or a global flag, and the rest are applied to
 * each target in turn. The gear's factor is a share of some value of the target, such as his
 * maximum health.
 */
#include "game/fight/gear/GearEffectController.h"

#include "game/fight/abilities/SquadAbilities.h"
#include "game/fight/display/FighterDisplayController.h"

namespace game::GearEffectController {
namespace {

using enum GearAbility::GearAbilityType;

constexpr double healthShareOfPartingShot = 0.5;

void hit(Fighter& target, double damage) {
    target.TakeDamage(damage, false, Fighter::DamageSource::GearAbility);
}

void dealDamageFromAbility(Fighter& wearer, const CapoFields& targets) {
    // The wearer's own ability sets the damage, or his plain firepower if he has none, and the
    // gear's factor plays no part. It is worked out once, so each target is hit for the same
    // amount.
    auto& ability = wearer.activeAbility;
    const double damage = ability ? ability->GetEffectDamage(wearer.firepower) : wearer.firepower;
    for (const auto& field : targets)
        hit(field->fighter(), damage);
}

void dealMaxHealthDamage(Fighter& target) {
    // Taken from maximum health, whatever is left of it: a target with 5000 at most is hit for
    // 2500.
    hit(target, target.maxHealth * healthShareOfPartingShot);
}

void addFirepower(Fighter& target, double factor) {
    // The factor is the share to add, not the new total: 0.1 on a firepower of 200 asks for 20
    // more. It is taken from the firepower of the moment, earlier bonuses included.
    target.increaseFirepower(target.firepower * factor);
}

void shieldCapos(Fighter& target, double factor) {
    target.setShield(target.maxHealth * factor);
}

void healCapos(Fighter& target, double factor) {
    target.HealCapo(target.maxHealth * factor);
}

void activateLastStand(Fighter& target) {
    target.AddBuffEffect(BuffType::LastStand);
}

void increaseAbilityDamage(Fighter& target, double factor, bool fullFight) {
    // A fighter without an active ability gets nothing from this gear.
    if (!target.activeAbility) return;
    target.activeAbility->ActivateIncreasedAbilityDamage(fullFight);
    target.activeAbility->IncreaseEffectPower(factor);
}

void increaseAbilityPointsGeneration(Fighter& target, double factor) {
    target.increaseAbilityPowerGeneration(factor);
}

/// The next ability costs nothing, whoever fires it.
void reduceUpgradeCosts() {
    ActiveAbility::isFree = true;
}

void setAmountOfAbilityPoints(double share, const CapoFields& targets) {
    // The share is of the maximum and comes on top of the points already held: 0.5 adds half the
    // maximum. The sum is not capped here.
    const double points = share * SquadAbilities::maxAmountOfAbilityPoints + SquadAbilities::abilityPoints;
    // The sum starts from the squad's points, so it is set through one fighter only. Doing it for
    // each target would not add more, and without a target nothing changes.
    if (!targets.empty()) targets.front()->fighter().SetAbilityPoints(points);
}

void applyTo(Fighter& target, const GearAbility& gear) {
    switch (gear.gearAbilityType) {
    case DamageOnDeath: return dealMaxHealthDamage(target);
    case InstantBonusFirepower:
    case BonusFirepowerPerRound:
    case BonusFirepowerAtHp: return addFirepower(target, gear.factor);
    case ShieldAllCapos:
    case ShieldAtHp:
    case ShieldOnDeath: return shieldCapos(target, gear.factor);
    case HealCapos: return healCapos(target, gear.factor);
    case LastStand: return activateLastStand(target);
    // The flag is the only difference between this type and IncreasedAbilityDamage, which passes
    // true for the full fight.
    case DoubleAbilityDamage: return increaseAbilityDamage(target, gear.factor, false);
    case IncreasedAbilityDamage: return increaseAbilityDamage(target, gear.factor, true);
    case IncreasedAbilityPoints: return increaseAbilityPointsGeneration(target, gear.factor);
    // The types that useAbility handles itself do not get this far.
    default: return;
    }
}

} // namespace

void useAbility(const GearAbilityEffect& effect) {
    const GearAbility& gear = effect.ability;
    Fighter& wearer = effect.capoFieldUsingGear->fighter();
    // Runs even when the list of targets is empty.
    wearer.triggerGearAbility(gear.gearAbilityType, gear.gearEffect);

    switch (gear.gearAbilityType) {
    case InstantBonusDamage: return dealDamageFromAbility(wearer, effect.capoFightersEffected);
    case AbilityPointsAtDeath: return setAmountOfAbilityPoints(gear.factor, effect.capoFightersEffected);
    case NoAbilityCost: return reduceUpgradeCosts();
    default:
        for (const auto& field : effect.capoFightersEffected)
            applyTo(field->fighter(), gear);
    }
}

} // namespace game::GearEffectController
