#pragma once

#include "engine/core/Event.h"
#include "game/ui/caches/SpriteSet.h"

namespace game {

/// Plays the frames of one entry of a sprite set on an image.
class AnimatedSpriteSet : public engine::Component {
public:
    enum class PLAYMODE { oneShot, loop, pingPong };

    static void describe(engine::Binding<AnimatedSpriteSet>& bind);

    /// The play's clock gains one frame's time for each step, and a step is longer than a frame: the play
    /// outlasts `seconds`.
    void Play(const std::string& key, float seconds);
    void Play(const std::string& key) { Play(key, animationTime); }
    /// Stops without `OnAnimationEnd`, and shows the first frame.
    void Reset();

    SpriteSet _spriteSet;
    engine::Ref<engine::Image> image;
    engine::Event<> OnAnimationEnd;

private:
    void onDestroy() override;
    engine::Routine PlayAnimation(std::string key);
    void passLastFrame(SpriteSet::SpriteSetEntry& entry);

    PLAYMODE _playMode = PLAYMODE::oneShot;
    float animationTime = 0.5f;
    /// The play's clock, in seconds.
    float t = 0;
    int frameProgress = 0;
    bool finished = false;
};

} // namespace game
