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
    auto& ability = wearer.activeAbility;
    const double damage = ability ? ability->GetEffectDamage(wearer.firepower) : wearer.firepower;
    for (const auto& field : targets)
        hit(field->fighter(), damage);
}

void setAmountOfAbilityPoints(double share, const CapoFields& targets) {
    const double points = share * SquadAbilities::maxAmountOfAbilityPoints + SquadAbilities::abilityPoints;
    if (!targets.empty()) targets.front()->fighter().SetAbilityPoints(points);
}

void applyTo(Fighter& target, const GearAbility& gear) {
    switch (gear.gearAbilityType) {
    case DamageOnDeath: return hit(target, target.maxHealth * healthShareOfPartingShot);
    case InstantBonusFirepower:
    case BonusFirepowerPerRound:
    case BonusFirepowerAtHp: return target.increaseFirepower(target.firepower * gear.factor);
    case ShieldAllCapos:
    case ShieldAtHp:
    case ShieldOnDeath: return target.setShield(target.maxHealth * gear.factor);
    case HealCapos: return target.HealCapo(target.maxHealth * gear.factor);
    case LastStand: return target.AddBuffEffect(BuffType::LastStand);
    case DoubleAbilityDamage:
    case IncreasedAbilityDamage:
        if (!target.activeAbility) return;
        target.activeAbility->ActivateIncreasedAbilityDamage(gear.gearAbilityType == IncreasedAbilityDamage);
        return target.activeAbility->IncreaseEffectPower(gear.factor);
    case IncreasedAbilityPoints: return target.increaseAbilityPowerGeneration(gear.factor);
    default: return;
    }
}

} // namespace

void useAbility(const GearAbilityEffect& effect) {
    const GearAbility& gear = effect.ability;
    Fighter& wearer = effect.capoFieldUsingGear->fighter();
    wearer.triggerGearAbility(gear.gearAbilityType, gear.gearEffect);

    switch (gear.gearAbilityType) {
    case InstantBonusDamage: return dealDamageFromAbility(wearer, effect.capoFightersEffected);
    case AbilityPointsAtDeath: return setAmountOfAbilityPoints(gear.factor, effect.capoFightersEffected);
    case NoAbilityCost: ActiveAbility::isFree = true; return;
    default:
        for (const auto& field : effect.capoFightersEffected)
            applyTo(field->fighter(), gear);
    }
}

} // namespace game::GearEffectController
