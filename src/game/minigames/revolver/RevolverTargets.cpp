/*
 * Plays the hit on a target and opens the reward panel once the clip is over. HitTargetAtRound
 * picks the target and starts its clip; the end of the clip calls FinishedSpinAnimation, which
 * passes through the row to RevolverGUIController.
 */
#include "game/minigames/revolver/RevolverTargets.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/revolver/RevolverGUIController.h"

namespace game {

ENGINE_COMPONENT(Target);
ENGINE_COMPONENT(RevolverTargetController);

void Target::describe(engine::Binding<Target>& bind) {
    ENGINE_BIND(_animator, _boostSpriteRenderer, _targetHitSound, FinishedSpinAnimation, ResetTarget);
}

void Target::hit(engine::Sprite picture) {
    playSound(_targetHitSound);
    _boostSpriteRenderer->setSprite(std::move(picture));
    _boostSpriteRenderer->object().setActive(true);
    _animator->setTrigger("Hit");
}

void Target::FinishedSpinAnimation() {
    // A target that stands outside a row ends its clip without opening anything.
    if (const auto row = object().findInParents<RevolverTargetController>()) row->HitAnimationFinished();
}

void Target::ResetTarget() {
    _boostSpriteRenderer->object().setActive(false);
    _animator->setTrigger("Reset");
}

void RevolverTargetController::describe(engine::Binding<RevolverTargetController>& bind) {
    ENGINE_BIND(_targetList, _hitParticleEffect, HitAnimationFinished);
}

// The index counts from 0, and the row must hold at least one target for the clamp to have a valid
// range. With six targets, index 6 becomes 5.
void RevolverTargetController::HitTargetAtRound(int index, engine::Sprite picture) {
    // A seventh shot can only lose; it strikes the last target again.
    Target& target = *_targetList.at(std::clamp(index, 0, static_cast<int>(_targetList.size()) - 1));
    engine::instantiate(_hitParticleEffect, target.object());
    target.hit(std::move(picture));
}

void RevolverTargetController::HitAnimationFinished() {
    if (const auto gui = engine::findAny<RevolverGUIController>()) gui->handleRewardPanelActivationState(true);
}

} // namespace game
