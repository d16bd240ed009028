/*
 * Moves, ages, emits and draws particles. Each late update advances those in flight, drops the
 * expired and then adds what the rate and the bursts owe. Painting changes no state: it derives
 * size, colour and frame from each particle's share of life. Positions are kept in world or own
 * space, so they are converted at birth and again when drawn or measured.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/animation/Keys.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/core/Service.h"
#include "engine/graphics/Painter.h"
#include "engine/scenefile/Binding.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {

constexpr float fullTurn = 360;
constexpr float prewarmStepSeconds = 0.05f;
constexpr float longestPrewarmSeconds = 30;

/// Apart from the game's generator, so that more or fewer sparks never change a draw.
struct ParticleChance : Service {
    Random generator{1};
};

Random& chance() {
    return service<ParticleChance>().generator;
}

float drawFrom(ParticleSystem::Range range) {
    return std::lerp(range.min, range.max, chance().value());
}

float drawAroundZero(float width) {
    return drawFrom({-width / 2, width / 2});
}

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float factorAt(const Curve& curve, float lifeShare) {
    return curve.isEmpty() ? 1 : curve.evaluate(lifeShare);
}

} // namespace

void readField(const FieldValue& value, ParticleSystem::Range& field) {
    const Vec2 ends = parseVec2(value.text);
    field = {ends.x, ends.y};
}

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::describe(Binding<ParticleSystem>& bind) {
    bind.inherit<Graphic>();
    // This and `frames` fill the same list, so the one applied later wins.
    bind.field("sprite", &ParticleSystem::setSprite);
    bind.field("frames", &ParticleSystem::readFrames);
    ENGINE_BIND(randomFrame, rate, bursts, duration, limit, loop, playOnEnable, prewarm, destroyWhenDone, unscaled,
                worldSpace);
    ENGINE_BIND(area, radius, direction, spread, gravity, drag, align, lifetime, speed, startSize, startRotation, spin);
    ENGINE_BIND(colors, endColor, sizeOverLife, alphaOverLife);
    ENGINE_BIND(play, stop, clear, emit);
}

void ParticleSystem::play() {
    emitting = true;
    roundTime = 0;
    particlesOwed = 0;
    nextBurst = 0;
    if (!prewarm) return;

    // Simulating the longest lifetime fills the system as if it had long been running: 1 s takes
    // 20 steps, and the cap of 30 s takes 600. `emitting` must be set by now, or the steps would
    // emit nothing.
    const int steps = ceilToInt(std::min(lifetime.max, longestPrewarmSeconds) / prewarmStepSeconds);
    for (int step = 0; step < steps; ++step)
        simulate(prewarmStepSeconds);
}

void ParticleSystem::emit(int count) {
    // With a limit of 300 and 290 in flight, a request for 20 adds 10. At the limit, or for a
    // negative count, nothing happens.
    for (int left = std::min(count, limit - particleCount()); left > 0; --left)
        particles.push_back(newParticle());
}

Rect ParticleSystem::paintedBounds() const {
    if (particles.empty()) return {};

    Rect bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        // The full size rather than half of it, since a turned square reaches about 0.71 of its
        // side from its centre.
        const float reach = particle.size * factorAt(sizeOverLife, particle.lifeShare());
        bounds = bounds.united({particle.position - reach, particle.position + reach});
    }
    return particleSpaceToOwn().bounds(bounds);
}

void ParticleSystem::paint(Painter& painter) const {
    const Affine toOwn = particleSpaceToOwn();
    for (const Particle& particle : particles) {
        const Sprite& sprite = frameOf(particle);
        // The longer side becomes 1, so a 64 by 32 sprite at size 32 is drawn 32 by 16. An empty
        // sprite gives a square.
        const Vec2 shape = sprite ? sprite.size() / std::max(sprite.size().x, sprite.size().y) : Vec2{1};
        const float size = particle.size * factorAt(sizeOverLife, particle.lifeShare());
        const float flight = align ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const Affine place = Affine::of(particle.position, particle.rotation + flight, Vec2{size});

        Color color = endColor ? mix(particle.color, *endColor, particle.lifeShare()) : particle.color;
        color.a = clamp01(color.a * factorAt(alphaOverLife, particle.lifeShare()));
        painter.draw(sprite, {-shape / 2.0f, shape / 2.0f}, toOwn * place, color);
    }
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::lateUpdate() {
    // A system that has not played returns here, so `destroyWhenDone` does not remove it before
    // its first round.
    if (!isPlaying()) return;

    simulate(unscaled ? clock().unscaledDeltaTime() : clock().deltaTime());
    if (destroyWhenDone && !isPlaying()) object().destroy();
}

void ParticleSystem::readFrames(std::string_view text) {
    const std::vector<std::string> addresses = expandFrames(text);
    frames.assign(addresses.begin(), addresses.end());
    // `frameOf` needs at least one frame, as it subtracts 1 from the unsigned count.
    if (frames.empty()) frames.emplace_back();
}

void ParticleSystem::simulate(float elapsed) {
    // Exponential, so two steps of 0.05 s slow a particle as much as one of 0.1 s.
    const float speedKept = std::exp(-drag * elapsed);
    // In world space gravity scales with the object, as sizes and speeds do. The absolute value
    // keeps a mirrored object's particles falling down.
    const Vec2 pull{0, -gravity * elapsed * (worldSpace ? std::abs(object().worldScale().y) : 1)};
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull) * speedKept;
        particle.position += particle.velocity * elapsed;
        particle.rotation += particle.spin * elapsed;
        particle.age += elapsed;
    }
    // Expired particles leave before new ones are emitted, which frees their places under the
    // limit. New ones are not moved until the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) emitDue(elapsed);
}

void ParticleSystem::emitDue(float elapsed) {
    // The fraction is carried over: 1.5 owed emits 1 and keeps 0.5. Without looping, just the part
    // of the step within the duration counts: at 0.98 of 1 s, a step of 0.05 s counts as 0.02.
    particlesOwed += rate * (loop ? elapsed : clamp(duration - roundTime, 0, elapsed));
    emit(floorToInt(particlesOwed));
    particlesOwed -= std::floor(particlesOwed);

    roundTime += elapsed;
    // Catches up on all bursts that a long step has passed. It stops at the first key not yet due,
    // so the keys must be in order of time.
    for (; nextBurst < bursts.keys().size() && bursts.keys()[nextBurst].time <= roundTime; ++nextBurst) {
        emit(roundToInt(bursts.keys()[nextBurst].value));
    }

    // A burst curve longer than the duration stretches the round, so its late bursts still come.
    const float roundLength = std::max(duration, bursts.duration());
    if (roundTime < roundLength) return;
    emitting = loop;
    // The excess goes into the next round: 1.03 s of a 1 s round leaves 0.03. A round of no length
    // would make `fmod` return NaN.
    roundTime = roundLength > 0 ? std::fmod(roundTime, roundLength) : 0;
    nextBurst = 0;
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    const Vec2 inArea{drawAroundZero(area.x), drawAroundZero(area.y)};
    // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const float fromCenter = radius * std::sqrt(chance().value());
    const Vec2 inCircle = heading(drawAroundZero(fullTurn)) * fromCenter;
    const Vec2 way = heading(direction + drawAroundZero(spread));
    const Affine toSpace = worldSpace ? object().toWorld() : Affine{};

    // The initialisers run in the order written, so reordering them changes which random draw each
    // value gets.
    return {.position = toSpace.point(inArea + inCircle),
            .velocity = toSpace.direction(way * drawFrom(speed)),
            .color = colors.empty() ? Color{} : chance().pick(colors),
            .size = drawFrom(startSize) * glm::length(toSpace.xAxis),
            .rotation = drawFrom(startRotation),
            .spin = drawFrom(spin),
            .lifetime = drawFrom(lifetime),
            .frameShare = chance().value()};
}

// Taken from the object's present place, so particles in world space stay behind when it moves.
Affine ParticleSystem::particleSpaceToOwn() const {
    return worldSpace ? object().toWorld().inverse() : Affine{};
}

const Sprite& ParticleSystem::frameOf(const Particle& particle) const {
    const float share = randomFrame ? particle.frameShare : particle.lifeShare();
    // Of 4 frames, a share of 0.5 shows index 2. A share of 1 would give 4 and is held at 3.
    return frames[std::min(static_cast<std::size_t>(share * static_cast<float>(frames.size())), frames.size() - 1)];
}

} // namespace engine
