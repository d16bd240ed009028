/*
 * Copies the parent's portrait into the effect's own image, then starts the particles and the
 * animator together. Particle objects are switched off on both enable and disable, so an
 * interrupted burst does not show again with the next portrait.
 */
#include "game/ui/effects/LevelUpEffect.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(LevelUpEffect);

void LevelUpEffect::describe(engine::Binding<LevelUpEffect>& bind) {
    ENGINE_BIND(particleSystems);
}

void LevelUpEffect::triggerLevelUpEffect() {
    setManagerSprite(get<engine::Image>("..").sprite());
    for (const auto& particles : particleSystems) {
        // Enabling has switched these objects off, so each is made active before it plays.
        particles->object().setActive(true);
        particles->play();
    }
    get<engine::Animator>().setTrigger("LevelUp");
}

void LevelUpEffect::setManagerSprite(const engine::Sprite& sprite) {
    get<engine::Image>("ManagerImage_1").setSprite(sprite);
}

void LevelUpEffect::onEnable() {
    hideParticles();
}

void LevelUpEffect::onDisable() {
    hideParticles();
}

void LevelUpEffect::hideParticles() {
    for (const auto& particles : particleSystems) {
        if (particles) particles->object().setActive(false);
    }
}

} // namespace game
