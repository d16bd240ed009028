/*
 * Scrolls a business to its top or bottom by moving the content of the scroll view a little in
 * each frame. Both directions end in `glideTo`, which works out the goal height and hands it to
 * the routine `LerpToChild`. The handle `move` holds the one glide that may run, so a new one
 * replaces the old.
 */
#include "game/ui/bars/SwitchCamera.h"

#include "engine/base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/floors/FloorController.h"

namespace game {

namespace {

constexpr int lastStepWithoutButtons = 22;
constexpr float arrivalDistance = 0.5f;

} // namespace

ENGINE_COMPONENT(SwitchCamera);

void SwitchCamera::describe(engine::Binding<SwitchCamera>& bind) {
    ENGINE_BIND(duration, timeBufferBeforeTriggering, lerpToTop, lerpToBottom);
}

void SwitchCamera::start() {
    scrollUp = engine::getObject("Game_UI").child("LeftButtonPanel/ScrollUp");
    scrollDown = engine::getObject("Game_UI").child("LeftButtonPanel/ScrollDown");
    scrollUp->get<engine::Button>().onClick.add(this, &SwitchCamera::lerpToTop);
    scrollDown->get<engine::Button>().onClick.add(this, &SwitchCamera::lerpToBottom);
}

void SwitchCamera::update() {
    const bool shown = TutorialSettings::GetInt(firstSceneId) > lastStepWithoutButtons;
    scrollUp->setActive(shown);
    scrollDown->setActive(shown);
}

engine::ScrollView& SwitchCamera::scrollView() {
    return engine::getComponent<engine::ScrollView>("Game_UI/Scroll View");
}

void SwitchCamera::lerpToTop() {
    glideTo(scrollView().content().child("House/Sky/TransferStation"));
}

void SwitchCamera::lerpToBottom() {
    const auto floors = engine::findComponent<FloorController>("HellFloorgrid");
    if (!floors) return glideTo(scrollView().content().child("House/Ground Top"));

    glideTo(floors->bottomFloor ? *floors->bottomFloor : floors->getFirstLockedRT());
}

void SwitchCamera::glideTo(const engine::Object& target) {
    // The view itself knows how near its middle the target can come.
    engine::ScrollView& view = scrollView();
    // The view is made to jump to the target just to read the height it settles on, then is put
    // back within the same call. Stopping its own movement keeps leftover scrolling from working
    // against the glide.
    const engine::Vec2 here = view.content().position();
    view.scrollTo(target);
    const float goal = view.content().position().y;
    view.content().setPosition(here);
    view.stopMovement();

    move.stop();
    move = run(LerpToChild(goal));
}

engine::Routine SwitchCamera::LerpToChild(float goal) {
    const engine::Ref<engine::Object> content = scrollView().content();
    float elapsed = 0;
    while (std::abs(goal - content->position().y) >= arrivalDistance) {
        co_await engine::nextFrame();
        elapsed += engine::clock().deltaTime();
        if (engine::input().isPointerHeld() && elapsed >= timeBufferBeforeTriggering) co_return;
        // The share is taken of the way still left, not of the whole: with a `duration` of 5, one
        // second in, a frame closes 0.2 of the remainder. At 5 seconds the share is 1 and the
        // content lands on the goal.
        content->setY(engine::lerp(content->position().y, goal, engine::clamp01(elapsed / duration)));
    }
    content->setPosition({0, goal});
}

} // namespace game
