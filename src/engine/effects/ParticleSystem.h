#pragma once

#include "engine/animation/Curve.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace engine {

struct FieldValue;

/// Sparks, smoke, confetti: small pictures that fly from its object and die away. See docs/animation.md for its
/// settings. Deactivating it clears it.
class ParticleSystem : public Graphic {
public:
    /// From which each particle draws its own value.
    struct Range {
        float min = 0;
        float max = 0;
    };

    static void describe(Binding<ParticleSystem>& bind);

    /// Starts a round of emission from its beginning. Particles in flight go on.
    void play();
    /// Emits no more. Particles in flight go on.
    void stop() { emitting = false; }
    void clear() { particles.clear(); }
    /// At once, whether it is playing or not.
    void emit(int count);

    /// It emits, or some particles are still in flight.
    bool isPlaying() const { return emitting || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }

    void setSprite(const Sprite& sprite) { frames = {sprite}; }
    void setRate(float perSecond) { rate = perSecond; }

    Rect paintedBounds() const override;
    void paint(Painter& painter) const override;

private:
    struct Particle {
        /// In the world's space if the system says so, else in the object's own.
        Vec2 position{0};
        Vec2 velocity{0};
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        /// From 0 to 1: which of the frames it shows if they are picked at random.
        float frameShare = 0;

        float lifeShare() const { return lifetime > 0 ? age / lifetime : 1; }
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void readFrames(std::string_view text);
    void simulate(float elapsed);
    void emitDue(float elapsed);
    Particle newParticle() const;
    Affine particleSpaceToOwn() const;
    const Sprite& frameOf(const Particle& particle) const;

    std::vector<Sprite> frames{Sprite()};
    bool randomFrame = false;

    float rate = 0;
    /// Each key is a time in the round and a number of particles.
    Curve bursts;
    float duration = 1;
    int limit = 300;
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;
    bool destroyWhenDone = false;
    bool unscaled = false;
    bool worldSpace = false;

    Vec2 area{0};
    float radius = 0;
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    float drag = 0;
    bool align = false;
    Range lifetime{1, 1};
    Range speed{200, 200};
    Range startSize{32, 32};
    Range startRotation;
    Range spin;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    Curve sizeOverLife;
    Curve alphaOverLife;

    std::vector<Particle> particles;
    float roundTime = 0;
    float particlesOwed = 0;
    std::size_t nextBurst = 0;
    bool emitting = false;
};

/// "min max", or one number for both.
void readField(const FieldValue& value, ParticleSystem::Range& field);

} // namespace engine
