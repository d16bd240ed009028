/*
 * Turns a progress value into movement: a figure walks out and back along x, or an amount flies on
 * an arc and pulses. Each frame takes the position from the current progress, then nextProgress
 * adds the frame's share, and at 1 stopAnimation returns to idle and tells the transfer.
 * startAnimation records where the scrolled object stood, and positions are shifted by how far it
 * has moved since.
 */
#include "game/ui/figures/AnimationController.h"

#include "engine/Engine.h"
#include "engine/graphics/Text.h"

#include <cmath>

namespace game {

namespace {

using Direction = SpriteController::Direction;

constexpr float arcHeight = 150;
constexpr float pulseOutline = 8;
constexpr float pulseFontSize = 20;

} // namespace

// Without a figure the walker still moves, but no frames change.
AnimationController AnimationController::newAnimationController(std::shared_ptr<SpriteController> figure,
                                                                bool switchDirection) {
    AnimationController controller;
    controller.spriteController = std::move(figure);
    controller.doSwitchDirection = switchDirection;
    return controller;
}

void AnimationController::startAnimation(engine::Ref<engine::Object> scrolledObject, float firstProgress) {
    scrollReference = scrolledObject;
    if (scrollReference) scrollReferenceAtStart = scrollReference->worldPosition();
    initialProgress = firstProgress;
    progress = firstProgress;
}

// A duration of 0 ends the run at once and so is never divided by. Otherwise 0.05 s of 2 s adds
// 0.025. The transfer hears the new value before the end, and the last one may exceed 1.
void AnimationController::nextProgress(float animationTime, MoneyTransfer* transfer) {
    if (animationTime == 0) {
        stopAnimation(transfer);
        return;
    }
    progress += engine::clock().deltaTime() / animationTime;
    if (transfer) transfer->handleProgress(progress);
    if (progress >= 1) stopAnimation(transfer);
}

void AnimationController::stopAnimation(MoneyTransfer* transfer) {
    progress = idle;
    // The resting look has to go back before the record of it is cleared.
    if (pulse.text) {
        pulse.text->setOutline(pulse.restOutline);
        pulse.text->setFontSize(pulse.restFontSize);
    }
    pulse = {};
    if (transfer) transfer->transferMoneyEnd();
}

float AnimationController::calculateProgressWithAnimationRatio(float origin, float delta, float share,
                                                               float animationRatio) {
    return delta * share / animationRatio + origin;
}

// With a ratio of 0.25, progress 0.1 lies 0.1 / 0.25 = 40% of the way out, 0.5 gives the
// destination, and 0.9 is again 40% from the origin.
float AnimationController::getPositionOfProgress(float origin, float destination, float animationRatio) const {
    const float fromHome = progress < animationRatio ? progress : 1 - progress;
    if (fromHome >= animationRatio) return destination;
    return calculateProgressWithAnimationRatio(origin, destination - origin, fromHome, animationRatio);
}

void AnimationController::changeDirectionBySettingProgress(float animationRatio) {
    // 0.1 becomes 0.9, which getPositionOfProgress puts at the same spot, so the figure does not
    // jump.
    if (progress < animationRatio) progress = 1 - progress;
}

Direction AnimationController::switchDirection(Direction direction) {
    if (direction == Direction::Left) return Direction::Right;
    return direction == Direction::Right ? Direction::Left : direction;
}

void AnimationController::animateXaxisAndReturnNextProgress(engine::Vec2 origin, engine::Vec2 destination,
                                                            float animationRatio, engine::Object& walker,
                                                            float animationTime, MoneyTransfer* transfer) {
    const float onTheWay = getPositionOfProgress(origin.x, destination.x, animationRatio);
    nextProgress(animationTime, transfer);

    // The step above may have ended the run; the walker then stands exactly at its origin.
    const float x = animationInProgress() ? onTheWay : origin.x;
    walker.setWorldPosition({x + scrollCorrection().x, walker.worldPosition().y});
    if (!spriteController) return;

    // A figure that waits at the destination already faces home.
    const bool isOutward = animationInProgress() && progress < animationRatio;
    const Direction outward = origin.x <= destination.x ? Direction::Right : Direction::Left;
    const Direction direction = isOutward ? outward : switchDirection(outward);
    spriteController->Animate(doSwitchDirection ? switchDirection(direction) : direction, doSwitchDirection);
}

void AnimationController::animateMoneyTransfer(MoneyTransfer& transfer, bool adjustHeight) {
    // nextProgress counts up from -1 if called while idle. Such a value goes back to the start, so
    // the transfer begins on this frame.
    if (progress < 0 && animationInProgress()) progress = initialProgress;
    if (progress == initialProgress) beginTransfer(transfer);

    if (const auto flying = transfer.flyingText()) placeOnArc(*flying, adjustHeight);
    if (pulse.text) showPulse();
    nextProgress(transfer.moneyEmptyTimeInSeconds(), &transfer);
}

void AnimationController::beginTransfer(MoneyTransfer& transfer) {
    transfer.startTransfer(initialProgress);

    const auto flying = transfer.flyingText();
    // A text without an outline does not pulse. One already recorded is not read again, or a
    // second begin at the same progress, as after a zero time step, would take swollen values for
    // the resting ones.
    if (!flying || pulse.text || flying->text->outline() <= 0) return;
    pulse = {flying->text, flying->text->outline(), flying->text->fontSize()};
}

void AnimationController::placeOnArc(const MoneyTransfer::FlyingText& flying, bool adjustHeight) const {
    engine::Vec2 end = flying.to;
    if (adjustHeight) end.y += flying.targetHeight / 2;

    engine::Vec2 point = glm::mix(flying.from, end, progress);
    // A parabola that is 0 at both ends: progress 0.25 adds 112.5, and 0.5 the full 150.
    point.y += 4 * progress * (1 - progress) * arcHeight;
    flying.text->object().setWorldPosition(point + scrollCorrection());
}

void AnimationController::showPulse() const {
    // From 1 down to 0 and back, ten times on the way.
    const float swell = std::abs(1 - std::fmod(progress * 20, 2.0f));
    // At progress 0.025 swell is 0.5, so the outline is 5 and the font 10 larger. The outline runs
    // between 1 and 9 whatever its resting value.
    pulse.text->setOutline(1 + swell * pulseOutline);
    pulse.text->setFontSize(pulse.restFontSize + std::trunc(swell * pulseFontSize));
}

engine::Vec2 AnimationController::scrollCorrection() const {
    return scrollReference ? scrollReference->worldPosition() - scrollReferenceAtStart : engine::Vec2{0};
}

} // namespace game
