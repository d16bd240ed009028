/*
 * Runs the rules of one fight on a clock that its owner advances. Each update may start a round,
 * then settles the outcome, and only then moves ability attacks, the boss and the squad's points
 * forward. A round collects all shots first and lands them afterwards, keeping a damage balance
 * per fighter that decides who steps forwards or back. Gear, healing and burning follow the shots.
 * The board holds the fighters and their targets, and is shared by every step.
 */
#include "game/fight/rules/Battle.h"

#include "engine/base/EnumNames.h"
#include "game/fight/abilities/BossFightManager.h"
#include "game/fight/abilities/PassiveAbilityCalculator.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/rules/AutoAttackController.h"

namespace game {

using Trigger = GearAbility::GearTriggerType;

Battle::Battle(CapoFields friendlySlots, CapoFields enemySlots, Kind kind)
    : board(std::move(friendlySlots), std::move(enemySlots)), kind(kind) {
    // Passives change the base stats, so they come before gear triggered at the start, which then
    // works on the final values. A demo stops after them and has no gear controllers, so later
    // triggers do nothing there.
    calculatePassiveEffects();
    if (kind == Kind::Demo) return;

    initializeGearAbilityControllers();
    triggerAllGearAbilitys(Trigger::Start);
}

void Battle::calculatePassiveEffects() {
    // Enemies bring no passives.
    PassiveAbilityCalculator::calculateBaseStatsWithPassiveAbilities(board.getCapoFields(true));
}

void Battle::initializeGearAbilityControllers() {
    for (const auto type : engine::enumValues<GearCard::GearCardType>())
        gearControllers.emplace_back(board, type);
}

void Battle::update(double seconds) {
    if (isOver()) return;
    // With a round time of 2 the first round starts at 2 and the second at 4. One update plays one
    // round at most; after a long frame the next updates catch up.
    if (timeSinceFightActive >= (roundsStarted + 1) * roundTime) playRound();
    // Checked on every update, not just after a round, because ability attacks can kill in
    // between. A kill made further down is judged on the next update.
    checkOutcome();
    if (isOver()) return;

    abilityAttacks.update(seconds);
    BossFightManager::checkAbilityProgressOfBoss(board, abilityAttacks);
    squad.update(seconds);
    timeSinceFightActive += seconds;
}

void Battle::playRound() {
    ++roundsStarted;
    Balances balances;
    // All shots are rolled before any lands: one who falls in this round has fired his own.
    for (const AutoAttack& attack : startAttackingRound())
        land(attack, balances);
    // The balance covers shots alone, since gear, healing and burning come after it.
    setMovementDirectionOfCapoFighters(balances);

    for (const Trigger trigger : {Trigger::PerRound, Trigger::HpReached, Trigger::Death})
        triggerAllGearAbilitys(trigger);

    for (const auto& field : board.allFields()) {
        field->fighter().HealCapoOverTime();
        field->fighter().BurnCapoForDamage();
    }
}

std::vector<AutoAttack> Battle::startAttackingRound() {
    std::vector<AutoAttack> attacks;
    for (const auto& field : board.allFields()) {
        // Slots without a target are left out here, which the roll relies on.
        if (!field->fighter().capoCanAttack() || !field->capoToAttack) continue;
        attacks.push_back(AutoAttackController::getDamageForAutoAttack(*field));
        field->fighter().show(&FighterDisplayController::AutoAttack,
                              field->capoToAttack->getFighterDisplayController());
    }
    return attacks;
}

void Battle::land(const AutoAttack& attack, Balances& balances) {
    Fighter& attacker = attack.capoField->fighter();
    // A reflected shot hits the one who fired it.
    Fighter& victim = attack.wasReflected ? attacker : *attack.capoField->capoToAttack;

    // Asked before the victim takes the hit, while his health is still what the shot meets.
    attacker.LifestealForDamage(victim.GetDamageDealt(attack.damage));
    victim.TakeDamage(attack.damage, attack.wasCritical, Fighter::DamageSource::AutoAttackDamage);
    if (attack.damage > 0) calculateAndAddAbilityPoints(attacker);

    // If A hits B for 30 and B hits A for 10, A ends at +20 and steps forwards, B at -20 and steps
    // back. A reflected shot only subtracts from its shooter, and is not recorded as a kill.
    balances[&victim] -= attack.damage;
    if (attack.wasReflected) return;
    balances[&attacker] += attack.damage;
    if (victim.currentHealth <= 0) board.addAutoAttackKill(*attack.capoField, victim);
}

void Battle::calculateAndAddAbilityPoints(Fighter& attacker) {
    // Friendly fighters feed the squad in a real fight only. Everyone else earns points only as a
    // boss.
    if (attacker.isCapoFriendly && kind == Kind::Real)
        squad.addAbilityPoints(attacker.abilityPointGeneration);
    else if (attacker.isCapoBoss())
        BossFightManager::addAbilityPoints(board, attacker);
}

void Battle::setMovementDirectionOfCapoFighters(Balances& balances) const {
    for (const auto& field : board.allFields()) {
        const Fighter& fighter = field->fighter();
        // A fighter who neither dealt nor took damage reads as zero and stays where he is.
        if (balances[&fighter] > 0) fighter.capoMoveForwards();
        if (balances[&fighter] < 0) fighter.capoMoveBackwards();
    }
}

void Battle::triggerAllGearAbilitys(Trigger trigger) {
    for (GearAbilityController& controller : gearControllers)
        controller.activateAllAbilityForTrigger(trigger);
}

void Battle::checkOutcome() {
    // The tie is settled before new targets are sought, as neither side has anyone left to aim at
    // or to win. Only a real fight can tie.
    tied = kind == Kind::Real && board.isWipedOut(true) && board.isWipedOut(false);
    if (tied) return;

    board.findNewTargetsForCapos();
    board.checkForNewTargetAfterCapoWasKilledByAbility();
    board.checkForLastStandWin();
}

} // namespace game
