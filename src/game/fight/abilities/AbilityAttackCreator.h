#pragma once

namespace game {

class AbilityAttackController;
class CapoField;
class FightBoard;

namespace AbilityAttackCreator {

/// Carries out the ability of the slot's fighter, which has been paid for: picks its targets, hands it to the
/// controller and starts its animation.
void activateCorrectAbility(CapoField& casterField, const FightBoard& board, AbilityAttackController& controller);

} // namespace AbilityAttackCreator

} // namespace game
