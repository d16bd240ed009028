/*
 * Plays the "Poof" frames at a random angle, size and length on each spawn, and returns the object
 * to its pool when the sprite set reports the end.
 */
#include "game/ui/effects/Poof.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/ui/caches/AnimatedSpriteSet.h"

namespace game {

namespace {

constexpr float shortestPlay = 0.4f;
constexpr float longestPlay = 0.75f;

} // namespace

ENGINE_COMPONENT(Poof);

void Poof::describe(engine::Binding<Poof>& bind) {
    ENGINE_BIND(sizeVariance);
}

void Poof::OnPopulate() {
    // Subscribed here and not in Spawn, where each reuse would add another handler and one ending
    // would return the puff repeatedly.
    get<AnimatedSpriteSet>().OnAnimationEnd.add(this, &Poof::Return);
}

void Poof::Spawn() {
    engine::Random& chance = engine::random();
    object().setRotation(static_cast<float>(chance.range(0, 360)));
    // A variance of 0.2 gives 0.8 to 1.2.
    object().setScale(chance.range(1 - sizeVariance, 1 + sizeVariance));
    Play();
}

void Poof::Play() {
    get<AnimatedSpriteSet>().Play("Poof", engine::random().range(shortestPlay, longestPlay));
}

void Poof::Reset() {
    get<AnimatedSpriteSet>().Reset();
}

void Poof::Return() {
    ObjectPoolController::GetPool("Poof")->ReturnPooledObject(*this);
}

} // namespace game
