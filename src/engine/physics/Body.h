#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Lets its object fly, fall and spin, through everything in its way. Lengths are those of the parent's space.
class Body : public Component {
public:
    static void describe(Binding<Body>& bind);

    /// A sleeping body hangs where it is. Any push wakes it.
    void wake() { asleep = false; }
    void sleep() { asleep = true; }

    /// Pushes for the length of one physics step.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

    Vec2 velocity() const { return currentVelocity; }
    void setVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float angularVelocity() const { return spin; }
    void setAngularVelocity(float degreesPerSecond);
    float currentGravity() const { return gravity; }
    void setGravity(float downwards) { gravity = downwards; }

private:
    void update() override;

    Vec2 currentVelocity{0};
    float spin = 0;
    float gravity = 981;
    float mass = 1;
    /// The rate at which speed dies away, per second.
    float drag = 0;
    bool asleep = false;
};

} // namespace engine
