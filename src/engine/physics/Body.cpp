#include "engine/physics/Body.h"

#include "engine/base/Clock.h"
#include "engine/core/World.h"
#include "engine/scenefile/Binding.h"

#include <cmath>

namespace engine {

ENGINE_COMPONENT(Body);

void Body::describe(Binding<Body>& bind) {
    bind.field("velocity", &Body::currentVelocity);
    ENGINE_BIND(spin, gravity, mass, drag, asleep);
}

void Body::addForce(Vec2 force) {
    addImpulse(force * World::physicsStepSeconds);
}

void Body::addImpulse(Vec2 impulse) {
    if (mass > 0) setVelocity(currentVelocity + impulse / mass);
}

void Body::setVelocity(Vec2 velocity) {
    currentVelocity = velocity;
    wake();
}

void Body::setAngularVelocity(float degreesPerSecond) {
    spin = degreesPerSecond;
    wake();
}

// Moved on each frame, not on each physics step: with nothing to collide with, that is as exact and looks smoother.
void Body::update() {
    if (asleep) return;

    const float elapsed = clock().deltaTime();
    const Vec2 before = currentVelocity;
    currentVelocity = (before - Vec2{0, gravity * elapsed}) * std::exp(-drag * elapsed);
    object().setPosition(object().position() + (before + currentVelocity) * (elapsed / 2));
    object().setRotation(object().rotation() + spin * elapsed);
}

} // namespace engine
