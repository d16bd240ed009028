/*
 * Compares the time since the last use with the waiting time on each update, and either enables
 * the button or shows the countdown on it. The last use is kept in a StoredTime outside the panel,
 * so closing and reopening the panel does not shorten the wait.
 */
#include "game/story/special/SpecialTaskRefreshPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/time/StoredTime.h"

namespace game {

ENGINE_COMPONENT(SpecialTaskRefreshPanelController);

namespace {

constexpr StoredTime lastUse{"QuestReRoll"};
constexpr double secondsToWait = 4 * 60 * 60;

} // namespace

void SpecialTaskRefreshPanelController::describe(engine::Binding<SpecialTaskRefreshPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
}

void SpecialTaskRefreshPanelController::onCreate() {
    update();
}

void SpecialTaskRefreshPanelController::update() {
    const bool isReady = IsButtonReady();
    get<engine::Button>("Content/RefreshButton").setInteractable(isReady);
    get<engine::Text>("Content/RefreshButton/Text").setText(isReady ? localize("1358") : countdownText(secondsLeft()));
}

// One hour after the last use 10800 seconds are left; a negative result means ready.
float SpecialTaskRefreshPanelController::secondsLeft() {
    return static_cast<float>(secondsToWait - lastUse.elapsedSpan().totalSeconds());
}

void SpecialTaskRefreshPanelController::FreeButtonClick() {
    lastUse.setToNow();
}

} // namespace game
