/*
 * Breaks the effect up in two stages: `EndEffect` triggers the closing clip, and `ThrowParts` then
 * flings every body below this object away at random while the glows fade. The parts go first and
 * the whole object follows.
 */
#include "game/fight/display/effects/GodModeEffect.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Image.h"
#include "engine/physics/Body.h"

namespace game {
namespace {

// The three forces are multiplied by `_scaleForce`. At its default of 5 a part is pushed up to 750
// sideways and between 750 and 1500 upwards.
constexpr float sideForce = 150;
constexpr float leastUpForce = 150;
constexpr float mostUpForce = 300;
/// Degrees a second.
constexpr float fastestSpin = 2500;
constexpr double partSeconds = 3;
constexpr double effectSeconds = 5;
// Taken off every tenth of a second by each running routine. A single one needs about 4 seconds
// for a full glow, four together about one.
constexpr float alphaPerFadeStep = 0.025f;

} // namespace

ENGINE_COMPONENT(GodModeEffect);

void GodModeEffect::describe(engine::Binding<GodModeEffect>& bind) {
    ENGINE_BIND(_scaleForce, glows, ThrowParts);
}

void GodModeEffect::EndEffect() {
    get<engine::Animator>().setTrigger("GodModeOff");
}

void GodModeEffect::ThrowParts() {
    engine::Random& chance = engine::random();
    for (const auto& part : object().findAllInChildren<engine::Body>(engine::Inactive::Include)) {
        const float sideways = chance.range(-sideForce, sideForce);
        part->object().setActive(true);
        part->addForce(engine::Vec2{sideways, chance.range(leastUpForce, mostUpForce)} * _scaleForce);
        part->setAngularVelocity(chance.range(-fastestSpin, fastestSpin));
        part->object().destroyAfter(partSeconds);
        // One for each part: the more there are, the faster the glow goes.
        run(fadeGlows());
    }
    object().destroyAfter(effectSeconds);
}

engine::Routine GodModeEffect::fadeGlows() {
    // The first glow decides for all of them when the fading stops.
    while (!glows.empty() && glows.front()->alpha() > 0) {
        for (const auto& glow : glows)
            glow->setAlpha(std::max(glow->alpha() - alphaPerFadeStep, 0.0f));
        co_await engine::seconds(0.1);
    }
}

} // namespace game
