#pragma once

#include "engine/core/Component.h"
#include "game/ui/figures/SpriteSheet.h"

#include <array>
#include <memory>

namespace engine {
class Image;
} // namespace engine

namespace game {

/// Walks a figure of a business through its frames. The frames come from the folder of the picture that the figure
/// shows when its controller is made, so that picture alone decides its look.
class SpriteController {
public:
    using Frames = spriteSheet::Frames;
    enum class Direction { Left = -1, Idle = 0, Right = 1, Custom = 2 };

    /// Null unless the figure's image shows a frame of a sheet. `customSet` is a suffix such as "_earning".
    static std::shared_ptr<SpriteController>
    getSpriteControllerIfTransformContainsSpriteSheetElement(engine::Object& figure, std::string_view customSet = {},
                                                             bool ignoreLeftAndRight = false);

    /// The first picture in `folder` whose name contains `spriteName`. A worker's card, such as "card_worker_floor",
    /// is looked for among the cards of that business instead.
    static engine::Sprite loadSpriteByName(std::string_view spriteName, std::string_view sceneId,
                                           std::string_view folder = {});
    /// "CigarCigarros" for "Cigar"; empty for a stranger.
    static std::string getAssetPathForSuperManager(std::string_view shortName);

    SpriteController(engine::Image& figure, std::string baseName, std::string_view customSet, bool ignoreLeftAndRight);

    /// From now on `second` shows the twin of each frame that has this suffix, such as "_color".
    void attachImage(engine::Image& second, std::string_view suffix);
    /// One step, if more than `animationRate` has passed since the last.
    void Animate(Direction direction, bool mirrorSprite = false);
    void clearInstance();

    /// +1 runs to the last frame, three frames a step; -1 runs back and ends on frame 1.
    void startOneShot(int direction) { oneShotDirection = direction; }
    bool oneShotAnimationInProgress() const { return oneShotDirection != 0; }
    bool isInOneShotStartPosition() const { return ActSprite == 0; }

    const Frames& IdleSprites() const { return sets[IdleSet].frames; }
    const Frames& CustomSprites() const { return sets[CustomSet].frames; }
    bool hasCustomSprites() const { return !CustomSprites().empty(); }
    /// The frames of the direction last asked for; none before the first step.
    const Frames& RefSprites() const { return sets[currentSet].frames; }

    /// Seconds of game time between two steps.
    float animationRate = 0.1f;
    int ActSprite = 0;

private:
    enum SetIndex { IdleSet, RightSet, LeftSet, CustomSet, NoSet, SetCount };

    struct FrameSet {
        std::string name;
        Frames frames;
        Frames attachedFrames;
    };

    void loadSet(SetIndex index, std::string_view suffix);
    void turnTo(Direction direction);
    SetIndex setFor(Direction direction) const;
    std::optional<Direction> directionDrawnByTurning() const;
    /// Moves on by `steps`, and by one more of a running one-shot.
    engine::Sprite select(int steps);
    void show(const engine::Sprite& frame) const;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> attachedImage;
    std::string spriteSheetBaseName;
    Frames atlas;
    std::array<FrameSet, SetCount> sets;
    SetIndex currentSet = NoSet;
    std::optional<Direction> oldDirection;
    double lastTime;
    int oneShotDirection = 0;
    bool turned = false;
};

} // namespace game
