/*
 * Keeps a boss's ability points in the fighter himself and passes each change on to his display,
 * if he has one.
 */
#include "game/fight/fighters/BossFighter.h"

#include "game/fight/display/BossDisplayController.h"

namespace game {

BossFighter::BossFighter(const Capo& capo, engine::Ref<FighterDisplayController> display) : Fighter(capo, display) {
    // Goes through `setShield` rather than the field, so that the display's shield bar is set as
    // well.
    setShield(capo.shield);
}

void BossFighter::SetAbilityPoints(double value) {
    collectedAbilityPoints += value;
    if (const auto display = bossDisplay()) display->addAbilityNewPoints(value);
}

void BossFighter::resetAbilityPoints() {
    collectedAbilityPoints = 0;
    if (const auto display = bossDisplay()) display->resetPoints();
}

engine::Ref<BossDisplayController> BossFighter::bossDisplay() const {
    return getFighterDisplayController().as<BossDisplayController>();
}

} // namespace game
