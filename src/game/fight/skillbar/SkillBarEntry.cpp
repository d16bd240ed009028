/*
 * Shows one fighter's slot in two steps. `fill` comes first and sets what stays the same during
 * the fight, the face and whether there is an ability at all. `refresh` then brings the changing
 * values up to date from the fighter and from `SquadAbilities`. Both `refresh` and `field` need
 * the slot that `fill` stores.
 */
#include "game/fight/skillbar/SkillBarEntry.h"

#include "engine/animation/Animator.h"
#include "game/fight/abilities/SquadAbilities.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/fighters/Fighter.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(SkillBarEntry);

void SkillBarEntry::describe(engine::Binding<SkillBarEntry>& bind) {
    ENGINE_BIND(healthBar, shieldBar, cooldownFill, costText, deathPanel, stunPanel);
}

void SkillBarEntry::fill(CapoField& capoField) {
    shownField = capoField;
    const Fighter& fighter = capoField.fighter();
    get<engine::Image>("Content/CapoImage").setSprite("people/faces/" + fighter.look);
    healthBar->updateProgressBar(fighter.currentHealth, fighter.maxHealth);
    healthBar->settle();

    const auto& ability = fighter.activeAbility;
    // Without an ability the skill picture and its points are hidden, and the animator is told to
    // idle.
    child("FightPanel/Skill").setActive(ability.has_value());
    child("FightPanel/AvailablePoints").setActive(ability.has_value());
    get<engine::Animator>().setBool("Idle", !ability);
    if (ability)
        get<engine::Image>("FightPanel/Skill")
            .setSprite(ActiveAbilityObject{ability->activeAbilityType}.abilitySprite());
}

void SkillBarEntry::refresh(const SquadAbilities& squad) {
    const Fighter& fighter = shownField->fighter();
    healthBar->updateProgressBar(fighter.currentHealth, fighter.maxHealth);
    // The shield is measured against the maximum health: 50 on a fighter with 200 fills a quarter.
    shieldBar->updateProgressBar(fighter.shield, fighter.maxHealth);
    deathPanel->setActive(!fighter.isAlive());
    // The dead are never shown as stunned, so the two panels do not overlap.
    stunPanel->setActive(fighter.isAlive() && fighter.HasDebuffOfType(DebuffType::Stun));
    cooldownFill->setFillAmount(squad.cooldownLeft(*shownField));
    if (fighter.activeAbility)
        costText->setText(std::to_string(fighter.activeAbility->getAbilityCostsForAbilityCostType()));

    // One answer drives both the animation and the button, so they cannot disagree.
    const bool isReady = squad.canUse(*shownField);
    get<engine::Animator>().setBool("Plop", isReady);
    get<engine::Button>("Button").setInteractable(isReady);
}

} // namespace game
