#include "game/fight/fighters/BossFighter.h"

#include "game/fight/display/BossDisplayController.h"

namespace game {

BossFighter::BossFighter(const Capo& capo, engine::Ref<FighterDisplayController> display) : Fighter(capo, display) {
    setShield(capo.shield);
}

void BossFighter::SetAbilityPoints(double value) {
    collectedAbilityPoints += value;
    showPoints();
}

void BossFighter::resetAbilityPoints() {
    collectedAbilityPoints = 0;
    showPoints();
}

void BossFighter::showPoints() const {
    if (const auto bossDisplay = getFighterDisplayController().as<BossDisplayController>())
        bossDisplay->setCurrentAbilityPoints(collectedAbilityPoints);
}

} // namespace game
