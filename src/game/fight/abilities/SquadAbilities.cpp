/*
 * Runs the squad's side of abilities: hits fill a shared pool, time shortens the waits, and a use
 * is checked, paid for and passed on to be carried out. The pool is static, while waits and totals
 * belong to this object. Waits are stored by slot position, so a fighter's slot must stay the same
 * for his cooldown to hold.
 */
#include "game/fight/abilities/SquadAbilities.h"

#include "game/fight/abilities/AbilityAttackCreator.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/rules/FightBoard.h"

namespace game {
namespace {

constexpr double earnedAbilityPointsForAutoAttack = 2;
/// For a squad of one to five.
constexpr std::array earnedAbilityPointsBonusFactors{5, 3, 2, 1, 1};

std::size_t indexOf(const CapoField& field) {
    return static_cast<std::size_t>(field.position);
}

} // namespace

SquadAbilities::SquadAbilities(const FightBoard& board, AbilityAttackController& controller)
    : board(board), controller(controller) {
    // The pool outlives this object, so without this a new fight would start with the points of
    // the last one.
    abilityPoints = 0;
}

void SquadAbilities::addAbilityPoints(double generation) {
    // The squad must have one to five slots, or at() throws. For a squad of two and a generation
    // of 1, a hit earns (1 + 2) * 3 = 9 points.
    const int factor = earnedAbilityPointsBonusFactors.at(board.getCapoFields(true).size() - 1);
    const double earned = (generation + earnedAbilityPointsForAutoAttack) * factor;
    totalPointsGenerated += earned;
    setAbilityPoints(abilityPoints + earned);
}

void SquadAbilities::update(double seconds) {
    for (double& left : secondsToWait)
        left = std::max(left - seconds, 0.0);
}

bool SquadAbilities::hasEnoughPointsToActivateAbility(const CapoField& field) const {
    const auto& ability = field.fighter().activeAbility;
    return ability && abilityPoints >= ability->getAbilityCostsForAbilityCostType();
}

float SquadAbilities::cooldownLeft(const CapoField& field) const {
    const double left = secondsToWait.at(indexOf(field));
    // The ability is read only while a wait is running, so a slot whose fighter has none simply
    // gives 0.
    return left > 0 ? static_cast<float>(left) / field.fighter().activeAbility.value().cooldown : 0;
}

bool SquadAbilities::canUse(const CapoField& field) const {
    const Fighter& fighter = field.fighter();
    // This check must come first: it also establishes that there is an ability, which cooldownLeft
    // and the last line read with value().
    if (!hasEnoughPointsToActivateAbility(field) || cooldownLeft(field) > 0) return false;
    if (!fighter.isAlive() || fighter.HasDebuffOfType(DebuffType::Stun) || board.getGameWinningCapo()) return false;
    return IsAbilityAlwaysActivatable(fighter.activeAbility.value().activeAbilityType);
}

bool SquadAbilities::IsAbilityAlwaysActivatable(AbilityType type) const {
    return type != AbilityType::Revive || board.AtLeastOneCapoDead();
}

void SquadAbilities::removeAbilityPoints(int pointsToRemove) {
    abilityPoints -= pointsToRemove;
    totalPointsUsed += pointsToRemove;
}

bool SquadAbilities::useAbilityIfPossible(CapoField& field) {
    if (!canUse(field)) return false;

    const ActiveAbility& ability = field.fighter().activeAbility.value();
    // Read before the ability is carried out, because activateCorrectAbility ends a free use. A
    // free use removes 0 points but still counts as a use and starts the cooldown.
    const int cost = ability.getAbilityCostsForAbilityCostType();
    removeAbilityPoints(cost);
    ++totalAbilitiesUsed;
    secondsToWait.at(indexOf(field)) = ability.cooldown;
    AbilityAttackCreator::activateCorrectAbility(field, board, controller);
    return true;
}

} // namespace game
