#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

/// One of the six targets above the gun, one for each round. A hit shows what that round has won.
class Target : public engine::Component {
public:
    static void describe(engine::Binding<Target>& bind);

    void hit(engine::Sprite picture);
    /// The end of the hit clip.
    void FinishedSpinAnimation();
    void ResetTarget();

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _boostSpriteRenderer;
    std::string _targetHitSound = "targetHit";
};

/// The row of targets.
class RevolverTargetController : public engine::Component {
public:
    static void describe(engine::Binding<RevolverTargetController>& bind);

    void HitTargetAtRound(int index, engine::Sprite picture);
    void HitAnimationFinished();

private:
    std::vector<engine::Ref<Target>> _targetList;
    std::string _hitParticleEffect = "minigames/revolver/TargetHit";
};

} // namespace game
