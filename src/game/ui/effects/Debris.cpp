/*
 * Runs one life of a pooled fragment: Reset gives it a random size and picture, Spawn places it
 * among its siblings and flings it, and Fade hands it back to the pool.
 */
#include "game/ui/effects/Debris.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "engine/physics/Body.h"
#include "game/foundation/pools/ObjectPoolController.h"

namespace game {

namespace {

constexpr float forceScale = 300;
constexpr float smallestScale = 0.25f;
constexpr double secondsBeforeFade = 1.5;
constexpr double fadeSeconds = 0.5;

} // namespace

ENGINE_COMPONENT(Debris);

void Debris::describe(engine::Binding<Debris>& bind) {
    ENGINE_BIND(_debrisSprites, _force);
}

void Debris::Spawn() {
    moveBehindOtherPooledObjects();
    Push();
}

void Debris::Push() {
    const engine::Vec2 push{engine::random().range(-_force, _force), engine::random().range(-_force, _force)};
    get<engine::Body>().addForce(push * forceScale);
    run(Fade());
}

void Debris::Reset() {
    PoolableObject::Reset();
    object().setScale(engine::random().range(smallestScale, 1.0f));

    const int picked = engine::random().range(0, static_cast<int>(_debrisSprites.size()) - 1);
    auto& image = get<engine::Image>();
    image.setSprite(_debrisSprites.at(static_cast<std::size_t>(picked)));
    // Replaces the colour whose alpha the last fade took down to 0.
    image.setColor({});

    const float timeScale = engine::clock().timeScale();
    // A stopped clock would make the divisions below divide by zero, so the body is left as it is.
    if (timeScale == 0) return;
    auto& body = get<engine::Body>();
    // At a time scale of 0.5 the velocity and the gravity are doubled.
    body.setVelocity(body.velocity() / timeScale);
    body.setGravity(body.currentGravity() / timeScale);
}

void Debris::moveBehindOtherPooledObjects() const {
    const engine::Ref<engine::Object> parent = object().parent();
    const auto first = parent ? parent->findInChildren<PoolableObject>() : nullptr;
    // Taking the index of the first pooled object puts this one before it, while siblings further
    // ahead stay there.
    if (first) object().setSiblingIndex(first->object().siblingIndex());
}

engine::Routine Debris::Fade() {
    co_await engine::realSeconds(secondsBeforeFade);
    co_await engine::realTween(fadeSeconds, [this](float share) { get<engine::Image>().setAlpha(1 - share); });
    // Stopped before it goes back, so that the next use does not start with this flight's speed.
    get<engine::Body>().setVelocity(engine::Vec2{0});
    ObjectPoolController::GetPool("Debris")->ReturnPooledObject(*this);
}

} // namespace game
