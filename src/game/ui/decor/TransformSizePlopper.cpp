/*
 * Animates a factor on the scale recorded at creation: each cycle goes to the maximum at the
 * hastier speed, then to 1.
 */
#include "game/ui/decor/TransformSizePlopper.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"

namespace game {

namespace {

constexpr float firstFactor = 0.01f;
constexpr float firstPhaseHaste = 1.5f;

} // namespace

ENGINE_COMPONENT(TransformSizePlopper);

void TransformSizePlopper::describe(engine::Binding<TransformSizePlopper>& bind) {
    ENGINE_BIND(maxScaleFactor, numCycles, changeSizeSpeed);
}

void TransformSizePlopper::onCreate() {
    orgScale = object().scale();
}

void TransformSizePlopper::onEnable() {
    run(plop());
}

engine::Routine TransformSizePlopper::plop() {
    factor = firstFactor;
    for (int cycle = 0; cycle < numCycles; ++cycle) {
        co_await scaleTo(maxScaleFactor, firstPhaseHaste * changeSizeSpeed);
        co_await scaleTo(1, changeSizeSpeed);
    }
    // The loop in scaleTo ends before it draws its target, so the exact rest scale is set here.
    object().setScale(orgScale);
}

engine::Routine TransformSizePlopper::scaleTo(float target, float speed) {
    // The exact comparison is met because moveTowards stops at the target instead of passing it.
    while (factor != target) {
        object().setScale(orgScale * factor);
        co_await engine::nextFrame();
        factor = engine::moveTowards(factor, target, speed * engine::clock().deltaTime());
    }
}

} // namespace game
