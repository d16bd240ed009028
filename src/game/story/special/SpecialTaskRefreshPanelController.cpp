#include "game/story/special/SpecialTaskRefreshPanelController.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(SpecialTaskRefreshPanelController);

namespace {

constexpr std::string_view lastUseKey = "QuestReRoll";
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

float SpecialTaskRefreshPanelController::secondsLeft() {
    const std::int64_t lastUse = engine::parseInt64(platform::preferences().getString(lastUseKey)).value_or(0);
    const engine::TimeSpan sinceLastUse = engine::DateTime::now() - engine::DateTime(lastUse);
    return static_cast<float>(secondsToWait - sinceLastUse.totalSeconds());
}

void SpecialTaskRefreshPanelController::FreeButtonClick() {
    platform::preferences().setString(lastUseKey, std::to_string(engine::DateTime::now().ticks()));
}

} // namespace game
