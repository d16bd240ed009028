/*
 * Passes calls from a figure's clips on to the display above it, which supplies target, muzzle and
 * colour; without a current target the shots come to nothing.
 */
#include "game/fight/display/FighterDisplayAnimationHelper.h"

#include "engine/Engine.h"
#include "game/fight/display/FighterDisplayController.h"

namespace game {

ENGINE_COMPONENT(FighterDisplayAnimationHelper);

void FighterDisplayAnimationHelper::describe(engine::Binding<FighterDisplayAnimationHelper>& bind) {
    ENGINE_BIND(TriggerShot, TriggerShotgunShot, TriggerSuperShotgunShot, TriggerCleanUpFX);
}

// loadFigure adds this component to the figure, below the display, so the search goes upwards. It
// must find one, as the result is dereferenced unchecked.
FighterDisplayController& FighterDisplayAnimationHelper::display() const {
    return *object().findInParents<FighterDisplayController>();
}

void FighterDisplayAnimationHelper::TriggerShot() const {
    display().NewShot(FighterDisplayController::looseShot);
}

void FighterDisplayAnimationHelper::TriggerShotgunShot() const {
    display().NewShot(FighterDisplayController::shotgunShot);
}

void FighterDisplayAnimationHelper::TriggerSuperShotgunShot() const {
    display().NewShot(FighterDisplayController::superShotgunShot);
}

void FighterDisplayAnimationHelper::TriggerCleanUpFX() const {
    display().EndAllAnimationsOnCapo();
}

} // namespace game
