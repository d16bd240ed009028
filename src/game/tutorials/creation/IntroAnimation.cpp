/*
 * Drives the intro by firing animator triggers from its buttons, while the animation itself leads
 * on to `CloseIntro`, which opens the first city and removes the object. `StartIntro` creates the
 * object and keeps it in the shared `introGO`, which is emptied again on destruction.
 */
#include "game/tutorials/creation/IntroAnimation.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/progression/map/WorldMapController.h"
#include "game/tutorials/TutorialReports.h"

namespace game {

ENGINE_COMPONENT(IntroAnimation);

namespace {

constexpr double secondsBeforeRemoval = 1;

} // namespace

void IntroAnimation::describe(engine::Binding<IntroAnimation>& bind) {
    ENGINE_BIND(OnStartGameButtonClicked, OnGoToNewYorkButtonClicked, SkipIntro, CloseIntro);
}

void IntroAnimation::StartIntro() {
    if (SystemSettings::lowEndDevice || SystemSettings::superLowEndDevice) return;
    // Under the map's overlay, where the dialog of the back key goes.
    introGO = engine::instantiate("tutorials/Intro", engine::getObject("GUICanvas"));
}

void IntroAnimation::start() {
    animator = get<engine::Animator>();
    animator->setTrigger("IsLoaded");
}

void IntroAnimation::OnStartGameButtonClicked() {
    animator->setTrigger("StartIntro");
    AttributionStart::sendEvent("Tutorial", "1", "Intro1");
    tutorialReports::progress(TutorialStep::IntroStarted, "MapScene");
}

void IntroAnimation::OnGoToNewYorkButtonClicked() {
    // The camera's target is set before the closing animation starts, so it is in place when
    // `CloseIntro` opens the city.
    MapCameraOptions::SetCameraOptions({.optionalTargetLocation = Location::Location1, .sceneId = "A1"});
    animator->setTrigger("CloseIntro");
    AttributionStart::sendEvent("Tutorial", "2", "Intro2");
    tutorialReports::progress(TutorialStep::MapZoomStarted, "MapScene");
}

void IntroAnimation::SkipIntro() {
    AttributionStart::sendEvent("SkippedIntro", "", "");
    animator->setTrigger("Skip");
}

void IntroAnimation::CloseIntro() {
    // Removal is only scheduled here; the city is opened at once, and the intro object stays for
    // one more second meanwhile.
    after(secondsBeforeRemoval, [this] { object().destroy(); });
    WorldMapController::onCityButtonClicked(Location::Location1);
    if (const auto bars = engine::findComponent<engine::Animator>("GUICanvas")) bars->setBool("BottomBarActive", true);
}

// `introGO` is static and outlives the component, so it is cleared here to keep it from referring
// to a destroyed object.
void IntroAnimation::onDestroy() {
    introGO = nullptr;
}

} // namespace game
