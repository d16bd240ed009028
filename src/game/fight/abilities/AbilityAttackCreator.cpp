#include "game/fight/abilities/AbilityAttackCreator.h"

#include "game/fight/abilities/AbilityAttackController.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/rules/FightBoard.h"

namespace game::AbilityAttackCreator {
namespace {

using enum AbilityType;
using Display = FighterDisplayController;

enum class Delivery { Shot, Throw, Debuff, Buff };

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

CapoFields targetsOf(const ActiveAbility& ability, CapoField& caster, const FightBoard& board) {
    const int count = ability.getCaposAffectedForAbilityType();
    if (ability.activeAbilityType == DamageLowestHealth) return board.getLowestHealthEnemies(caster, count);
    if (ability.activeAbilityType == Revive) return board.getLastDiedCapos(caster, count);
    if (deliveryOf(ability.activeAbilityType) == Delivery::Buff)
        return board.getCaposAffectedByBuffAbility(caster, count);
    return board.getCaposAffectedByAttackAbility(caster, count);
}

void playCasterAnimation(const AbilityAttack& attack) {
    const AbilityType type = attack.ability().activeAbilityType;
    const auto display = attack.caster().getFighterDisplayController();
    CapoField& firstTarget = *attack.affectedCapoFields.front();

    if (!display) {
        // With no figure to throw it, it is there at once.
        if (deliveryOf(type) == Delivery::Throw && type != RemoteBomb) firstTarget.setFieldGotAttackedByAbility();
        return;
    }
    display->activateSkillIcon();
    if (deliveryOf(type) == Delivery::Throw) display->Ability_Throwable(firstTarget.object(), type == RemoteBomb);
    if (const auto aimedAt = attack.attackingCapoField->capoToAttack; aimedAt && deliveryOf(type) == Delivery::Shot)
        display->Ability_Directed(aimedAt->getFighterDisplayController());
    if (type == Taunt) display->Ability_BuffEffect(type);
}

void playTargetAnimations(const AbilityAttack& attack) {
    const AbilityType type = attack.ability().activeAbilityType;
    const Delivery delivery = deliveryOf(type);
    for (const auto& field : attack.affectedCapoFields) {
        const Fighter& target = field->fighter();
        if (delivery == Delivery::Buff) target.show(&Display::Ability_BuffEffect, type);
        if (delivery == Delivery::Debuff) target.show(&Display::Ability_DebuffEffect, type);
        target.show(&Display::ShowCrosshair, delivery == Delivery::Buff);
    }
}

} // namespace

void activateCorrectAbility(CapoField& casterField, const FightBoard& board, AbilityAttackController& controller) {
    ActiveAbility::isFree = false;
    const AbilityAttack attack(targetsOf(casterField.fighter().activeAbility.value(), casterField, board), casterField);
    if (attack.affectedCapoFields.empty()) return;

    controller.activeAbilityActivated(attack);
    playCasterAnimation(attack);
    playTargetAnimations(attack);
}

} // namespace game::AbilityAttackCreator
