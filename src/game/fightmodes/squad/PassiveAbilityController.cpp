/*
 * Keeps one entry object per listed capo, in a map that decides whether the strip is visible. Each
 * change to the map is therefore followed by a refresh, which hides the strip once the map is
 * empty.
 */
#include "game/fightmodes/squad/PassiveAbilityController.h"

#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/capos/collection/Capo.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(PassiveAbilityController);

// The capo must have a passive ability, as `value` throws without one, and must not be listed yet,
// as `emplace` keeps an existing entry.
void PassiveAbilityController::addNewPassiveAbility(const Capo& capo) {
    engine::Object& entry = engine::instantiate("fightmodes/PassiveEntry", object());
    entry.get<engine::Text>("Text").setText("+" + CapoAbilityTexts::GetPassiveSkillText(capo));
    entry.get<engine::Image>("SkillImage").setSprite(capo.passiveAbility.value().abilitySprite());
    entries.emplace(capo.assetName, entry);
    refreshParentActiveState();
}

void PassiveAbilityController::removePassiveAbility(const Capo& capo) {
    // A capo who was never listed yields an empty node, so callers need not check for an ability
    // first.
    if (const auto entry = entries.extract(capo.assetName)) entry.mapped()->destroy();
    refreshParentActiveState();
}

void PassiveAbilityController::clearAllPassiveStats() {
    entries.clear();
    object().destroyChildren();
    refreshParentActiveState();
}

void PassiveAbilityController::refreshParentActiveState() {
    object().setActive(!entries.empty());
}

void PassiveAbilityController::activatePassiveAbilityEffect() {
    for (const auto& [capo, entry] : entries)
        entry->child("ParticleSystem").setActive(true);
}

} // namespace game
