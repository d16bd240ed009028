/*
 * Builds a boss's figure in his slot and keeps the bar of his ability points in step with the
 * number behind it. Each change of points goes through setCurrentAbilityPoints, which stores the
 * value and redraws the bar. The display only shows progress; whether the boss may fire is decided
 * in BossFightManager, by the same cost that sets the bar's full length.
 */
#include "game/fight/display/BossDisplayController.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/abilities/BossFightManager.h"
#include "game/fight/display/DynamicProgressBarController.h"
#include "game/fight/display/FightSystemLibrary.h"

namespace game {

ENGINE_COMPONENT(BossDisplayController);

void BossDisplayController::describe(engine::Binding<BossDisplayController>& bind) {
    bind.inherit<FighterDisplayController>();
    ENGINE_BIND(abilityBar, abilityBadge);
}

engine::Ref<BossDisplayController> BossDisplayController::NewBoss(const Capo& capo, engine::Object& slot) {
    auto& display = engine::instantiate(FightSceneController::GetFightSystemLibrary().bossCapoPrefab, slot)
                        .get<BossDisplayController>();
    display.fill(capo);
    // A boss without an ability keeps the bar and badge as the prefab has them, with 0 points
    // needed.
    if (const auto& ability = capo.activeAbilityObject) {
        display.abilityBadge->setSprite(ability->abilitySprite());
        display.initializeAbilityPointsNeeded(BossFightManager::GetCostForAbilityType(ability->activeAbilityType));
    }
    return display;
}

void BossDisplayController::initializeAbilityPointsNeeded(int neededPoints) {
    // Set before the points, because the redraw that follows already uses it as the bar's full
    // length.
    neededAbilityPoints = neededPoints;
    setCurrentAbilityPoints(0);
}

// The sum is not capped, so the bar can be handed more than it needs, such as 10 of 8.
void BossDisplayController::addAbilityNewPoints(double pointsToAdd) {
    setCurrentAbilityPoints(currentAbilityPoints + pointsToAdd);
}

void BossDisplayController::resetPoints() {
    setCurrentAbilityPoints(0);
}

void BossDisplayController::additionalDieActions() {
    abilityBar->object().setActive(false);
    abilityBadge->object().setActive(false);
}

void BossDisplayController::setCurrentAbilityPoints(double points) {
    currentAbilityPoints = points;
    abilityBar->updateProgressBar(points, neededAbilityPoints);
}

} // namespace game
