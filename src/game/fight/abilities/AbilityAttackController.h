#pragma once

#include "game/fight/abilities/AbilityAttack.h"

namespace game {

/// Keeps the time of one fight's abilities: each takes effect at once, when it lands or when its caster dies, and
/// those with a duration are undone when that is over.
class AbilityAttackController {
public:
    explicit AbilityAttackController(FightBoard& board) : board(board) {}

    void activeAbilityActivated(AbilityAttack attack);
    /// Ends what is over, sets off what has landed or whose caster has died, and lets the time of the rest run.
    void update(double seconds);

private:
    void activateInstantAbilitiesWithDuration(AbilityAttack attack);
    void ActivateDelayedEffect(AbilityAttack attack);
    void ActivateDeathTriggerEffect(AbilityAttack attack);

    void checkForCapoAbilityAttacks();
    void checkForCapoFieldsToReceiveTrigger();
    void checkForCapoFieldsToDie();
    void OnAbilityWithDeathTriggerActivated(const AbilityAttack& attack) const;

    FightBoard& board;
    std::vector<AbilityAttack> activeAbilityAttacks;
    std::vector<AbilityAttack> abilityAttacksWaitingForTrigger;
    std::vector<AbilityAttack> abilityAttacksWithDeathTrigger;
};

} // namespace game
