/*
 * Moves an arrow from the middle of the screen to its resting place and then starts its animator.
 * Enabling it runs `enterAfterPause`, while `StartLerp` skips that first pause; both go through
 * `flyIn`, which ends in `land`. `lieInWait` sets the hidden rest state before each entrance and
 * again when one is cut short.
 */
#include "game/tutorials/arrows/BouncingArrowDownImageHelper.h"

#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/tutorials/creation/CreateStoryPlayerPanelController.h"

namespace game {

ENGINE_COMPONENT(BouncingArrowDownImageHelper);

namespace {

// Real seconds.
constexpr double pauseWhenShown = 1;
constexpr double pauseBeforeFlight = 0.25;
constexpr float flightSeconds = 1.0f / 3;
constexpr float fadeSeconds = 1.0f / 8;

constexpr float scaleAtTakeOff = 10;

} // namespace

void BouncingArrowDownImageHelper::describe(engine::Binding<BouncingArrowDownImageHelper>& bind) {
    ENGINE_BIND(animator, arrowGroup, arrowImage, canvas, sprites, StartLerp);
}

void BouncingArrowDownImageHelper::onCreate() {
    // The flight ends at this scale and position, so they are taken before anything moves the
    // arrow.
    savedScale = object().scale();
    targetPosition = object().position();
}

void BouncingArrowDownImageHelper::onEnable() {
    lieInWait();
    run(enterAfterPause());
}

void BouncingArrowDownImageHelper::onDisable() {
    // A flight stopped midway leaves the arrow enlarged, out of place and raised in the sorting;
    // `lieInWait` undoes all three.
    stopAllRoutines();
    lieInWait();
}

void BouncingArrowDownImageHelper::StartLerp() {
    // Without this, an entrance already under way would move the arrow at the same time as the new
    // one.
    stopAllRoutines();
    lieInWait();
    run(flyIn());
}

engine::Routine BouncingArrowDownImageHelper::enterAfterPause() {
    co_await engine::realSeconds(pauseWhenShown);
    co_await flyIn();
}

engine::Routine BouncingArrowDownImageHelper::flyIn() {
    co_await engine::until([this] { return !isCovered(); });
    co_await engine::realSeconds(pauseBeforeFlight);

    canvas->setSorting(engine::SortingLayer::Gui, 1);
    arrowImage->setSprite(sprites.at(1));
    object().setWorldPosition(engine::fromScreen(object(), engine::screen().size() / 2.0f));
    // Read back through `position`, the same measure as `targetPosition`, so that the two can be
    // blended.
    const engine::Vec2 takeOff = object().position();

    // Halfway, at 1/6 second, `share` is 0.5 and the scale factor 5.5, while the alpha has been
    // full since 1/8 second.
    for (float time = 0; time <= flightSeconds; time += engine::clock().unscaledDeltaTime()) {
        const float share = time / flightSeconds;
        object().setPosition(takeOff + (targetPosition - takeOff) * share);
        object().setScale(savedScale * engine::lerp(scaleAtTakeOff, 1.0f, share));
        arrowGroup->setAlpha(engine::clamp01(time / fadeSeconds));
        co_await engine::nextFrame();
    }
    // The last frame rarely falls on a share of exactly 1, so landing sets the final position and
    // scale itself.
    land();
}

bool BouncingArrowDownImageHelper::isCovered() const {
    // An arrow whose scene is loaded but not the active one counts as covered too.
    if (LoadingPanelController::IsAnimating() || &object().scene() != &engine::scenes().active()) return true;

    if (engine::findAny<CreateStoryPlayerPanelController>()) return true;
    const auto questPanel = engine::findAny<StoryQuestPanelController>();
    return questPanel && questPanel->isMissionInfoPanelOpen();
}

void BouncingArrowDownImageHelper::lieInWait() {
    landed = false;
    animator->setEnabled(false);
    arrowGroup->setAlpha(0);
    canvas->clearSorting();
    object().setPosition(targetPosition);
    object().setScale(savedScale);
}

void BouncingArrowDownImageHelper::land() {
    // Has to come first: it clears `landed` and the alpha, which are set right after it.
    lieInWait();
    landed = true;
    arrowGroup->setAlpha(1);
    arrowImage->setSprite(sprites.at(0));
    animator->setEnabled(true);
    animator->restart();
}

} // namespace game
