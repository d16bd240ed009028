/*
 * Keeps the attacks in play and decides when each takes effect and when it ends. A new attack
 * either works at once and is done, or goes to one of three lists: running effects, throws that
 * have yet to land, and bombs that wait for their caster's death. Every update takes out what is
 * due and acts on it, and a throw with a duration moves on to the running effects once it has
 * landed.
 */
#include "game/fight/abilities/AbilityAttackController.h"

#include "game/fight/fighters/Fighter.h"

namespace game {
namespace {

using enum AbilityAttack::EffectDurationAndStartType;

/// Moves the attacks that are due out of the list. Each is asked once, in order.
std::vector<AbilityAttack> takeDue(std::vector<AbilityAttack>& attacks, bool (*isDue)(const AbilityAttack&)) {
    // Those due leave the list before any of them acts, so the list isn't being walked while
    // effects run.
    std::vector<AbilityAttack> due;
    for (auto attack = attacks.begin(); attack != attacks.end();) {
        if (isDue(*attack)) {
            due.push_back(std::move(*attack));
            // Erasing gives the next attack, so the iterator must not be advanced as well.
            attack = attacks.erase(attack);
        } else {
            ++attack;
        }
    }
    return due;
}

bool abilityIsOver(const AbilityAttack& attack) {
    return attack.secondsLeft <= 0;
}

/// It takes the marks off the slots, so one landing serves one attack.
bool hasLanded(const AbilityAttack& attack) {
    bool landed = false;
    for (const auto& field : attack.affectedCapoFields) {
        // Goes on after the first hit, so the marks come off all the slots. If two attacks wait
        // for the same slot, the earlier one takes the landing and the later one keeps waiting.
        landed |= field->fieldGotAttackedByAbility;
        field->resetAbilityAttackTrigger();
    }
    return landed;
}

bool casterDied(const AbilityAttack& attack) {
    return !attack.caster().isAlive();
}

} // namespace

void AbilityAttackController::activeAbilityActivated(AbilityAttack attack) {
    switch (attack.timing()) {
    case InstantEffect: return attack.activateAbilityEffect();
    case InstantEffectWithDuration: return activateInstantAbilitiesWithDuration(std::move(attack));
    case DelayedEffect:
    case DelayedEffectWithDuration: return ActivateDelayedEffect(std::move(attack));
    case DelayedUntilDeath: return ActivateDeathTriggerEffect(std::move(attack));
    }
}

void AbilityAttackController::activateInstantAbilitiesWithDuration(AbilityAttack attack) {
    // Without a duration the ability is dropped and has no effect at all.
    if (attack.ability().duration == 0) return;
    // Also sets the time left, which starts at 0; stored without it, the attack would end on the
    // next update.
    attack.activateAbilityEffect();
    activeAbilityAttacks.push_back(std::move(attack));
}

void AbilityAttackController::ActivateDelayedEffect(AbilityAttack attack) {
    abilityAttacksWaitingForTrigger.push_back(std::move(attack));
}

void AbilityAttackController::ActivateDeathTriggerEffect(AbilityAttack attack) {
    // This plants the remote bomb.
    attack.activateAbilityEffect();
    abilityAttacksWithDeathTrigger.push_back(std::move(attack));
}

void AbilityAttackController::update(double seconds) {
    checkForCapoAbilityAttacks();
    checkForCapoFieldsToReceiveTrigger();
    checkForCapoFieldsToDie();

    // Time is taken off after the checks, so an effect ends one update after it runs out: 3
    // seconds in steps of 0.5 reach 0 in the sixth update and end in the seventh. A throw that has
    // just landed loses this step too.
    for (AbilityAttack& attack : activeAbilityAttacks)
        attack.secondsLeft -= seconds;
}

void AbilityAttackController::checkForCapoAbilityAttacks() {
    for (const AbilityAttack& attack : takeDue(activeAbilityAttacks, abilityIsOver))
        attack.endAbilityAttack(board);
}

void AbilityAttackController::checkForCapoFieldsToReceiveTrigger() {
    for (AbilityAttack& attack : takeDue(abilityAttacksWaitingForTrigger, hasLanded)) {
        attack.activateAbilityEffect();
        // A landed throw without a duration has done its work and is let go here.
        if (attack.timing() == DelayedEffectWithDuration) activeAbilityAttacks.push_back(std::move(attack));
    }
}

void AbilityAttackController::checkForCapoFieldsToDie() {
    // It is the caster's death that counts, not that of the fighter who carries the bomb.
    for (const AbilityAttack& attack : takeDue(abilityAttacksWithDeathTrigger, casterDied))
        OnAbilityWithDeathTriggerActivated(attack);
}

void AbilityAttackController::OnAbilityWithDeathTriggerActivated(const AbilityAttack& attack) const {
    // The remote bomb goes off.
    attack.endAbilityAttack(board);
}

} // namespace game
