/*
 * Steps an image through the sprites of one entry, with the frame chosen from the elapsed share of
 * `animationTime`. `Play` starts the routine and `Reset` stops it; `Reset` also clears `finished`,
 * which `Play` leaves as it is, so a one-shot needs a `Reset` before it is played again.
 */
#include "game/ui/caches/AnimatedSpriteSet.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Image.h"

namespace game {

ENGINE_COMPONENT(AnimatedSpriteSet);

void AnimatedSpriteSet::describe(engine::Binding<AnimatedSpriteSet>& bind) {
    ENGINE_BIND(_spriteSet, _playMode, animationTime, image, OnAnimationEnd);
}

void AnimatedSpriteSet::Play(const std::string& key, float seconds) {
    animationTime = seconds;
    run(PlayAnimation(key));
}

void AnimatedSpriteSet::Reset() {
    stopAllRoutines();
    if (image && !_spriteSet.SpriteSetEntries.empty()) _spriteSet.SpriteSetEntries.back().UpdateFrame(*image, 0);
    finished = false;
    frameProgress = 0;
}

void AnimatedSpriteSet::onDestroy() {
    _spriteSet.CleanSpriteSet();
}

// The key is taken by value because the routine outlives the call that started it.
engine::Routine AnimatedSpriteSet::PlayAnimation(std::string key) {
    co_await engine::nextFrame();
    SpriteSet::SpriteSetEntry* entry = _spriteSet.GetSpriteSetEntry(key);
    const int frameCount = entry ? static_cast<int>(entry->LoadAndCacheSprites().size()) : 0;

    t = 0;
    while (frameCount > 0) {
        const float factor = t / animationTime;
        const int newframe = engine::floorToInt(factor * static_cast<float>(frameCount));
        if (newframe == frameProgress) {
            co_await engine::nextFrame();
        } else {
            frameProgress = newframe;
            // With 4 frames over 0.5 seconds, a clock of 0.25 gives frame 2. At 0.5 the result is
            // 4, one past the end, hence the clamp to 3.
            entry->UpdateFrame(*image, std::clamp(newframe, 0, frameCount - 1));
        }
        if (frameProgress >= frameCount - 1) passLastFrame(*entry);

        t += engine::clock().deltaTime();
        if (finished || factor >= 1) break;
        co_await engine::seconds(animationTime / static_cast<float>(frameCount + 1));
        if (finished) break;
    }
    // Also reached when the key is unknown or the entry has no sprites, so listeners are still
    // told.
    OnAnimationEnd();
}

void AnimatedSpriteSet::passLastFrame(SpriteSet::SpriteSetEntry& entry) {
    frameProgress = 0;
    if (_playMode == PLAYMODE::pingPong) std::ranges::reverse(entry.LoadAndCacheSprites());
    if (_playMode == PLAYMODE::oneShot) finished = true;
}

} // namespace game
