/*
 * Turns the ability of one slot's fighter into an attack and shows it. The type is first sorted
 * into a delivery, which governs both the rule for choosing targets and the animation. The
 * controller receives the attack before the animation starts, and an attack without targets
 * reaches neither. Nothing is kept here between calls; the only shared state touched directly is
 * the free-use flag.
 */
#include "game/fight/abilities/AbilityAttackCreator.h"

#include "game/fight/abilities/AbilityAttackController.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/rules/FightBoard.h"

namespace game::AbilityAttackCreator {
namespace {

using enum AbilityType;
using Display = FighterDisplayController;

enum class Delivery { Shot, Throw, Debuff, Buff };

// Types not listed count as buffs, as Heal does, so a new harmful type must be named here or the
// buff rule would choose its targets.
Delivery deliveryOf(AbilityType type) {
    switch (type) {
    case SingleTargetShot:
    case SuperSingleTargetShot:
    case ShotgunShot:
    case DamageLowestHealth: return Delivery::Shot;
    case DamageGrenade:
    case RemoteBomb:
    case Molotov:
    case FlashGrenade:
    case Bazooka: return Delivery::Throw;
    case Taunt:
    case IncreaseDamageTaken: return Delivery::Debuff;
    default: return Delivery::Buff;
    }
}

// The two special types are tested first because their delivery would send them to the general
// rules: DamageLowestHealth is a Shot, and Revive falls under Buff. The ability sets the count, so
// a ShotgunShot of level 2 asks for four targets.
CapoFields targetsOf(const ActiveAbility& ability, CapoField& caster, const FightBoard& board) {
    const int count = ability.getCaposAffectedForAbilityType();
    if (ability.activeAbilityType == DamageLowestHealth) return board.getLowestHealthEnemies(caster, count);
    if (ability.activeAbilityType == Revive) return board.getLastDiedCapos(caster, count);
    if (deliveryOf(ability.activeAbilityType) == Delivery::Buff)
        return board.getCaposAffectedByBuffAbility(caster, count);
    return board.getCaposAffectedByAttackAbility(caster, count);
}

// Needs at least one target, because front() on an empty list is undefined; activateCorrectAbility
// returns early when there is none.
void playAbilityAttackAnimation(const AbilityAttack& attack, bool withStartTransform) {
    const AbilityType type = attack.ability().activeAbilityType;
    CapoField& firstTarget = *attack.affectedCapoFields.front();
    const auto display = attack.caster().getFighterDisplayController();
    if (!display) {
        // With no figure to throw it, it is there at once.
        if (withStartTransform && type != RemoteBomb) firstTarget.setFieldGotAttackedByAbility();
        return;
    }

    display->activateSkillIcon();
    // A throw goes to the first target's slot. A shot is aimed at whomever the caster is
    // attacking, taken from his slot and not from the target list; if there is nobody, only the
    // icon and the crosshairs appear.
    if (withStartTransform)
        display->Ability_Throwable(firstTarget.object(), type == RemoteBomb);
    else if (const auto aimedAt = attack.attackingCapoField->capoToAttack)
        display->Ability_Directed(aimedAt->getFighterDisplayController());
    for (const auto& field : attack.affectedCapoFields)
        field->fighter().show(&Display::ShowCrosshair, false);
}

void playBuffAbilityAnimation(const CapoFields& caposAffected, const CapoField& capoActivatedAbility) {
    const Fighter& caster = capoActivatedAbility.fighter();
    const AbilityType type = caster.activeAbility.value().activeAbilityType;
    caster.show(&Display::activateSkillIcon);
    for (const auto& field : caposAffected) {
        field->fighter().show(&Display::Ability_BuffEffect, type);
        field->fighter().show(&Display::ShowCrosshair, true);
    }
}

void playDebuffAbilityAnimation(const CapoFields& caposAffected, AbilityType activeAbilityToActivate) {
    for (const auto& field : caposAffected) {
        field->fighter().show(&Display::Ability_DebuffEffect, activeAbilityToActivate);
        field->fighter().show(&Display::ShowCrosshair, false);
    }
}

void playAnimation(const AbilityAttack& attack) {
    const AbilityType type = attack.ability().activeAbilityType;
    switch (deliveryOf(type)) {
    case Delivery::Shot: return playAbilityAttackAnimation(attack, false);
    case Delivery::Throw: return playAbilityAttackAnimation(attack, true);
    case Delivery::Debuff:
        playDebuffAbilityAnimation(attack.affectedCapoFields, type);
        // A taunt shows on both sides: the debuff on its targets, the buff effect on the caster,
        // who is passed as a list of one.
        if (type == Taunt) playBuffAbilityAnimation({attack.attackingCapoField}, *attack.attackingCapoField);
        return;
    case Delivery::Buff: return playBuffAbilityAnimation(attack.affectedCapoFields, *attack.attackingCapoField);
    }
}

} // namespace

void activateCorrectAbility(CapoField& casterField, const FightBoard& board, AbilityAttackController& controller) {
    // Cleared before the targets are checked, so a free use is spent even when nobody is found. A
    // caller that charges points must read the cost before this call.
    ActiveAbility::isFree = false;
    const AbilityAttack attack(targetsOf(casterField.fighter().activeAbility.value(), casterField, board), casterField);
    if (attack.affectedCapoFields.empty()) return;

    controller.activeAbilityActivated(attack);
    playAnimation(attack);
}

} // namespace game::AbilityAttackCreator
