#pragma once

#include "game/ui/figures/MoneyTransfer.h"
#include "game/ui/figures/SpriteController.h"

namespace game {

/// The progress of one moving thing in a business, from 0 to 1, and the path that follows from it. Its owner calls it
/// once a frame. Positions are those of the world, and move with the building when the player scrolls.
class AnimationController {
public:
    static AnimationController newAnimationController(std::shared_ptr<SpriteController> figure = nullptr,
                                                      bool switchDirection = false);

    bool animationInProgress() const { return progress != idle; }
    /// -1 while nothing runs.
    float getProgress() const { return progress; }
    void setProgress(float newProgress) { progress = newProgress; }

    void startAnimation(engine::Ref<engine::Object> scrolledObject, float firstProgress = 0);
    void nextProgress(float animationTime, MoneyTransfer* transfer = nullptr);
    void stopAnimation(MoneyTransfer* transfer = nullptr);

    /// Out during the first `animationRatio` of the time, back during the last, and waiting in between.
    float getPositionOfProgress(float origin, float destination, float animationRatio) const;
    /// Turns round on the spot, if still on the way out.
    void changeDirectionBySettingProgress(float animationRatio);
    /// One frame of `walker`'s way out and back along x.
    void animateXaxisAndReturnNextProgress(engine::Vec2 origin, engine::Vec2 destination, float animationRatio,
                                           engine::Object& walker, float animationTime,
                                           MoneyTransfer* transfer = nullptr);
    /// One frame of a transfer; the first one starts it.
    void animateMoneyTransfer(MoneyTransfer& transfer, bool adjustHeight = false);

    float getScrollCorrectedYPos(float y) const { return y + scrollCorrection().y; }
    static SpriteController::Direction switchDirection(SpriteController::Direction direction);
    static float calculateProgressWithAnimationRatio(float origin, float delta, float share, float animationRatio);

private:
    static constexpr float idle = -1;

    /// The flying text, and how it looked before it began to pulse.
    struct Pulse {
        engine::Ref<engine::Text> text;
        float restOutline = 0;
        float restFontSize = 0;
    };

    engine::Vec2 scrollCorrection() const;
    void beginTransfer(MoneyTransfer& transfer);
    void placeOnArc(const MoneyTransfer::FlyingText& flying, bool adjustHeight) const;
    void showPulse() const;

    std::shared_ptr<SpriteController> spriteController;
    bool doSwitchDirection = false;
    float progress = idle;
    float initialProgress = 0;
    engine::Ref<engine::Object> scrollReference;
    engine::Vec2 scrollReferenceAtStart{0};
    Pulse pulse;
};

} // namespace game
