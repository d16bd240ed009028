/*
 * Makes a fighter whose gear is worked into his stats once, at construction, and whose ability
 * points go to the squad's shared pool.
 */
#include "game/fight/fighters/CapoFighter.h"

#include "game/fight/abilities/SquadAbilities.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/gear/collection/GearManager.h"

namespace game {

CapoFighter::CapoFighter(const Capo& capo, engine::Ref<FighterDisplayController> display) : Fighter(capo, display) {
    level = capo.level;
    // Has to come before the display is told, so that it gets the maximum with the gear included.
    addGearBonus();
    show(&FighterDisplayController::SetHealthValues, maxHealth);
}

void CapoFighter::SetAbilityPoints(double value) {
    SquadAbilities::setAbilityPoints(value);
}

void CapoFighter::addGearBonus() {
    for (const auto& card : equipedGearCards) {
        // Cards of one type multiply: weapons with factors of 1.2 and 1.5 turn a firepower of 100
        // into 180.
        const double factor = card->getGearCardFactor() * GearManager::getGearBonus(card->gearCardType);
        switch (card->gearCardType) {
        case GearCard::GearCardType::Weapon: firepower *= factor; break;
        case GearCard::GearCardType::Outfit:
            // Both are scaled, so he still starts at full health.
            currentHealth *= factor;
            maxHealth *= factor;
            break;
        case GearCard::GearCardType::Accessory:
            if (activeAbility) activeAbility->increaseGearBonus(factor);
            break;
        }
    }
}

} // namespace game
