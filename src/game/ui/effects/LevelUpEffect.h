#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// A flash and a shower of sparks over the portrait that is its parent.
class LevelUpEffect : public engine::Component {
public:
    static void describe(engine::Binding<LevelUpEffect>& bind);

    void triggerLevelUpEffect();
    void setManagerSprite(const engine::Sprite& sprite);

private:
    void onEnable() override;
    void onDisable() override;
    void hideParticles();

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
};

} // namespace game
