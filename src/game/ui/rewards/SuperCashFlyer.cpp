/*
 * Moves one pooled icon from where it was spawned to its counter, spinning and glowing by curves,
 * then hands it back to the pool. Spawn starts the flight routine, which waits until InitInstance
 * has stored a target. Returning the icon pops the counter, and Reset clears the target so that a
 * reused icon waits again.
 */
#include "game/ui/rewards/SuperCashFlyer.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

#include <glm/trigonometric.hpp>

namespace game {

namespace {

constexpr float degreesPerFrame = 12.5f;

/// The lists start with the first kind above the plainest; no picture for a kind they lack.
engine::Sprite byKind(const std::vector<engine::Sprite>& pictures, int kind) {
    // Kinds count from 1 and indexes from 0. With two pictures, kind 2 reads index 1, while kinds
    // 0 and 3 give an empty sprite.
    const bool listed = kind >= 1 && kind <= std::ssize(pictures);
    return listed ? pictures[static_cast<std::size_t>(kind - 1)] : engine::Sprite();
}

} // namespace

ENGINE_COMPONENT(SuperCashFlyer);

void SuperCashFlyer::describe(engine::Binding<SuperCashFlyer>& bind) {
    ENGINE_BIND(_animationCurves, _currency, _coinTransform, _glowImage, _rarity);
}

void SuperCashFlyer::InitInstance(AnimateRewardsScript& target, float defaultFlyTime) {
    flytime = defaultFlyTime;
    _target = target;
    _targetType = target._targetType;
    FindTarget();
}

void SuperCashFlyer::InitInstance(int reward, AnimateRewardsScript& target, TARGETTYPE targetType,
                                  float defaultFlyTime) {
    _fightReward = reward;
    flytime = defaultFlyTime;
    _target = target;
    _targetType = targetType;
    FindTarget();
}

void SuperCashFlyer::FindTarget() {
    if (!_target) {
        engine::log::error("No Target!");
        return;
    }
    switch (_targetType) {
    case TARGETTYPE::Money:
    case TARGETTYPE::Bullets: showFace(_target->currencySprite()); break;
    case TARGETTYPE::Chest: showFace(byKind(_target->_chestRaritySprites, _rarity)); break;
    case TARGETTYPE::Safe: showFace(byKind(_target->_safeRaritySprites, _fightReward)); break;
    case TARGETTYPE::CardPack: break;
    }

    const engine::Vec2 start = object().worldPosition();
    const engine::Vec2 end = _target->landingPoint();
    // Only the signs of the bend are chosen here. Flying from x 100 to x 500 sets mirror, and
    // fly() then multiplies the x curve by -1.
    mirror = start.x < end.x;
    flip = start.y > end.y;
}

void SuperCashFlyer::showFace(const engine::Sprite& face) {
    // An empty sprite leaves the icon with the picture it already has.
    if (!face) return;
    for (const auto& side : _currency)
        side->setSprite(face);
}

void SuperCashFlyer::Spawn() {
    _coinTransform->setScale(1);
    run(fly());
}

engine::Routine SuperCashFlyer::fly() {
    const engine::Vec2 start = object().worldPosition();
    // The start is read before this wait, the other values after it, because the spread and the
    // direction are set only once the pool has handed the flyer out.
    co_await engine::until([this] { return static_cast<bool>(_target); });

    // Where the counter is at take-off; should it move meanwhile, the icon does not follow.
    const engine::Vec2 end = _target->landingPoint();
    // With an Offset of 0.5 the sweep lies between 1 and 1.5, so a flight of 1.2 seconds lasts at
    // most 1.8.
    const float sweep = 1 + engine::random().range(0.0f, Offset);
    const engine::Vec2 bendSigns{mirror ? -1 : 1, flip ? -1 : 1};
    float spin = 0;

    co_await engine::tween(flytime * sweep, [&](float share) {
        const engine::Vec2 bend{_animationCurves.Evaluate("x", share), _animationCurves.Evaluate("y", share)};
        // The curves are added to the straight line, so the icon ends exactly on the counter only
        // if "x" and "y" are 0 at share 1.
        object().setWorldPosition(glm::mix(start, end, share) + bend * bendSigns * sweep);
        _glowImage->setAlpha(engine::clamp01(_animationCurves.Evaluate("glowAlpha", share)));

        spin += sweep * degreesPerFrame * _animationCurves.Evaluate("rotation", share);
        // The cosine makes a flat picture look like a turning coin: width 1 at 0 degrees, 0 at 90,
        // and -1, which is mirrored, at 180.
        _coinTransform->setScale({glm::cos(glm::radians(spin)), 1});
    });
    DestroyCash();
}

void SuperCashFlyer::DestroyCash() {
    ObjectPoolController::GetPool(poolLabel)->ReturnPooledObject(*this);
}

void SuperCashFlyer::OnReturn() {
    _coinTransform->setScale(1);
    if (_target) _target->Pop();
}

void SuperCashFlyer::Reset() {
    PoolableObject::Reset();
    ResetCash();
}

void SuperCashFlyer::ResetCash() {
    _target = nullptr;
}

} // namespace game
