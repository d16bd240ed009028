/*
 * Gathers the abilities that the fighters on one board wear on cards of a single type, and fires
 * those that a trigger makes due. The constructor fills the list once, and a later call walks it
 * twice: first to pick what is due and fix its targets, then to hand the results to
 * GearEffectController. Abilities that are not per round are marked as used on the card's shared
 * record, which is cleared when the next controller for that type is built.
 */
#include "game/fight/gear/GearAbilityController.h"

#include "game/fight/fighters/Fighter.h"
#include "game/fight/gear/GearEffectController.h"
#include "game/fight/rules/FightBoard.h"

namespace game {
namespace {

using enum GearAbility::GearTriggerType;

bool hpTriggerReached(const Fighter& wearer, const GearAbility& ability) {
    // The first test keeps a maximum of zero out of the division. With a trigger value of 0.5, a
    // wearer at 50 of 100 health is due.
    return wearer.maxHealth > 0 && ability.triggerValue >= wearer.currentHealth / wearer.maxHealth;
}

/// A last stand counts as a death here.
bool capoDied(const Fighter& wearer) {
    return wearer.currentHealth <= 0;
}

/// The position counts as an index into the occupied slots, gaps on the board or not.
CapoFields getCapoNextToDiengCapo(const CapoField& dying, const CapoFields& side) {
    // The nearest living neighbour wins, and the lower index goes first at equal distance: a
    // wearer at 2 tries 1, 3, 0, 4.
    for (const int step : {-1, 1, -2, 2}) {
        const int index = dying.position + step;
        if (index < 0 || index >= std::ssize(side)) continue;
        const auto& neighbour = side[static_cast<std::size_t>(index)];
        if (neighbour->fighter().isAlive()) return {neighbour};
    }
    // With nobody alive within two places the effect has no target.
    return {};
}

} // namespace

GearAbilityController::GearAbilityController(const FightBoard& board, GearCard::GearCardType cardType) : board(board) {
    for (const auto& field : board.allFields()) {
        for (const auto& card : field->fighter().equipedGearCards) {
            if (!card->gearAbility || card->gearCardType != cardType) continue;
            // The record outlives the fight, so a firing in an earlier one would otherwise still
            // block it here.
            card->gearAbility->isUsed = false;
            wornAbilities.push_back({field, card->gearAbility});
        }
    }
}

void GearAbilityController::activateAllAbilityForTrigger(GearAbility::GearTriggerType trigger) {
    std::vector<GearAbilityEffect> effects;
    for (const Worn& worn : wornAbilities) {
        if (!isDue(worn, trigger)) continue;
        // Abilities that fire per round stay unmarked and can fire again next round. The mark is
        // set inside the loop, so a later entry with the same record already sees it.
        worn.ability->isUsed = trigger != PerRound;
        effects.push_back(createGearAbilityEffect(worn));
    }
    for (const GearAbilityEffect& effect : effects)
        GearEffectController::useAbility(effect);
}

bool GearAbilityController::isDue(const Worn& worn, GearAbility::GearTriggerType trigger) {
    const Fighter& wearer = worn.wearer->fighter();
    if (worn.ability->trigger != trigger || worn.ability->isUsed) return false;
    // Death has to be answered before the living check below, which would turn a fallen wearer
    // away.
    if (trigger == Death) return capoDied(wearer);
    if (!wearer.isAlive()) return false;
    // Start and PerRound need nothing more than a living wearer.
    return trigger != HpReached || hpTriggerReached(wearer, *worn.ability);
}

GearAbilityEffect GearAbilityController::createGearAbilityEffect(const Worn& worn) const {
    const Fighter& wearer = worn.wearer->fighter();
    const bool harms = worn.ability->gearEffect == GearAbility::GearEffect::Damage;
    CapoFields side = harms ? board.getCaposFromEnemyTeam(wearer) : board.getCapoFields(wearer.isCapoFriendly);
    if (harms && worn.ability->amountEffected == 1) {
        // Only the field that holds the wearer's current target stays in the list.
        const Fighter* aimedAt = worn.wearer->capoToAttack.get();
        std::erase_if(side, [=](const auto& field) { return field->capoOnField.get() != aimedAt; });
    } else if (worn.ability->amountEffected == 1) {
        // A dying wearer passes a single benefit on to a neighbour; in the other cases he keeps it
        // himself.
        side = worn.ability->trigger == Death ? getCapoNextToDiengCapo(*worn.wearer, side) : CapoFields{worn.wearer};
    }
    return {*worn.ability, worn.wearer, side};
}

} // namespace game
