/*
 * Opens in two steps: OpenLock starts the animation, and ThrowParts later flings the parts, leaves
 * a hidden copy of the lock and lets this one die.
 */
#include "game/ui/effects/Lock_Prefab.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"

namespace game {

namespace {

constexpr float sidewaysForce = 150;
constexpr float leastUpwardForce = 150;
constexpr float mostUpwardForce = 300;
constexpr float fastestSpin = 2500;
constexpr double animatorSeconds = 0.1;
constexpr double partSeconds = 3;
constexpr double lockSeconds = 5;

} // namespace

ENGINE_COMPONENT(Lock_Prefab);

void Lock_Prefab::describe(engine::Binding<Lock_Prefab>& bind) {
    ENGINE_BIND(_partsList, _particles, _scaleForce, OpenLock, ThrowParts);
}

void Lock_Prefab::OpenLock() {
    get<engine::Animator>().setTrigger("Open");
}

void Lock_Prefab::ThrowParts() {
    _particles->setActive(true);
    // The animator goes only after a moment, so the copy made below still has one.
    after(animatorSeconds, [this] { get<engine::Animator>().destroyComponent(); });
    for (const auto& part : _partsList)
        throwPart(*part);

    // The copy takes this lock's current name, so it must be made before the renaming; otherwise
    // it would be called "Dying_Lock".
    leaveReplacement();
    object().setName("Dying_Lock");
    // Longer than the three seconds the parts get, so they are gone before the lock is.
    object().destroyAfter(lockSeconds);
}

void Lock_Prefab::throwPart(engine::Body& part) const {
    engine::Random& chance = engine::random();
    // Sideways goes either way, upwards is never negative: a _scaleForce of 2 gives -300 to 300
    // across and 300 to 600 up.
    const engine::Vec2 force{chance.range(-sidewaysForce, sidewaysForce),
                             chance.range(leastUpwardForce, mostUpwardForce)};
    part.object().setActive(true);
    part.wake();
    part.addForce(force * _scaleForce);
    part.setAngularVelocity(chance.range(-fastestSpin, fastestSpin));
    part.object().destroyAfter(partSeconds);
}

void Lock_Prefab::leaveReplacement() const {
    engine::Object& fresh = engine::instantiate(object(), object().parent());
    fresh.setActive(false);
    fresh.setName(name());
}

} // namespace game
