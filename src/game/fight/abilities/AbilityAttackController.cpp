#include "game/fight/abilities/AbilityAttackController.h"

#include "game/fight/fighters/Fighter.h"

namespace game {
namespace {

using enum AbilityAttack::EffectDurationAndStartType;

/// Moves the attacks that are due out of the list. Each is asked once, in order.
std::vector<AbilityAttack> takeDue(std::vector<AbilityAttack>& attacks, bool (*isDue)(const AbilityAttack&)) {
    std::vector<AbilityAttack> due;
    for (auto attack = attacks.begin(); attack != attacks.end();) {
        if (isDue(*attack)) {
            due.push_back(std::move(*attack));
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
    for (const auto& field : attack.affectedCapoFields)
        landed |= std::exchange(field->fieldGotAttackedByAbility, false);
    return landed;
}

bool casterDied(const AbilityAttack& attack) {
    return !attack.caster().isAlive();
}

} // namespace

void AbilityAttackController::activeAbilityActivated(AbilityAttack attack) {
    const auto timing = attack.timing();
    if (timing == InstantEffectWithDuration && attack.ability().duration == 0) return;

    if (timing == DelayedEffect || timing == DelayedEffectWithDuration)
        abilityAttacksWaitingForTrigger.push_back(std::move(attack));
    else
        takeEffect(std::move(attack));
}

void AbilityAttackController::takeEffect(AbilityAttack attack) {
    attack.activateAbilityEffect();

    const auto timing = attack.timing();
    if (timing == InstantEffectWithDuration || timing == DelayedEffectWithDuration)
        activeAbilityAttacks.push_back(std::move(attack));
    else if (timing == DelayedUntilDeath)
        abilityAttacksWithDeathTrigger.push_back(std::move(attack));
}

void AbilityAttackController::update(double seconds) {
    for (const AbilityAttack& attack : takeDue(activeAbilityAttacks, abilityIsOver))
        attack.endAbilityAttack(board);
    for (AbilityAttack& attack : takeDue(abilityAttacksWaitingForTrigger, hasLanded))
        takeEffect(std::move(attack));
    for (const AbilityAttack& attack : takeDue(abilityAttacksWithDeathTrigger, casterDied))
        attack.endAbilityAttack(board);

    for (AbilityAttack& attack : activeAbilityAttacks)
        attack.secondsLeft -= seconds;
}

} // namespace game
