#include "game/ui/rewards/SuperCashFlyer.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

#include <glm/trigonometric.hpp>

namespace game {

namespace {

/// A flight is up to this much longer, wider and faster in its spin than the plain one.
constexpr float largestExtra = 0.5f;
constexpr float degreesPerFrame = 12.5f;

} // namespace

ENGINE_COMPONENT(SuperCashFlyer);

void SuperCashFlyer::describe(engine::Binding<SuperCashFlyer>& bind) {
    ENGINE_BIND(_animationCurves, _currency, _coinTransform, _glowImage, _rarity);
}

void SuperCashFlyer::Spawn() {
    _coinTransform->setScale(1);
}

void SuperCashFlyer::InitInstance(AnimateRewardsScript& target, const engine::Sprite& face, float defaultFlyTime) {
    _target = target;
    if (face) {
        for (const auto& side : _currency)
            side->setSprite(face);
    }
    run(fly(defaultFlyTime));
}

engine::Routine SuperCashFlyer::fly(float defaultFlyTime) {
    const engine::Vec2 start = object().worldPosition();
    const engine::Vec2 end = _target->landingPoint();
    const float sweep = 1 + engine::random().range(0.0f, largestExtra);
    const engine::Vec2 bendSigns{start.x < end.x ? -1 : 1, start.y > end.y ? -1 : 1};
    float spin = 0;

    co_await engine::tween(defaultFlyTime * sweep, [&](float share) {
        const engine::Vec2 bend{_animationCurves.Evaluate("x", share), _animationCurves.Evaluate("y", share)};
        object().setWorldPosition(glm::mix(start, end, share) + bend * bendSigns * sweep);
        _glowImage->setAlpha(engine::clamp01(_animationCurves.Evaluate("glowAlpha", share)));

        spin += sweep * degreesPerFrame * _animationCurves.Evaluate("rotation", share);
        _coinTransform->setScale({glm::cos(glm::radians(spin)), 1});
    });
    ObjectPoolController::GetPool(poolLabel)->ReturnPooledObject(*this);
}

void SuperCashFlyer::OnReturn() {
    if (_target) _target->Pop();
    _target = nullptr;
}

} // namespace game
