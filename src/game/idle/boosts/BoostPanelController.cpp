/*
 * Runs the panel where watching a video doubles the income of the current business for a limited
 * time. The update reads the remaining time from the IdleManager and sets button, bar and text
 * from it. A watched video fills the time up to the limit, saves and shows the congratulations.
 * Closing the panel schedules a reminder if the boost is active.
 */
#include "game/idle/boosts/BoostPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/values/Bonuses.h"
#include "game/story/QuestReport.h"

namespace game {

namespace {

using engine::Text;

// The reminder is timed this many seconds, five minutes, before the boost's remaining time is
// over.
constexpr float reminderLeadSeconds = 300;

// Read anew at each call, so a change of the limit bonus takes effect while the panel is open. A
// bonus of 1 gives two hours.
float maxVideoBoostTime() {
    return static_cast<float>(7200 * bonuses::videoBoostLimit());
}

// A scene that isn't a business shows the name of its city instead.
std::string placeName() {
    const std::string& sceneId = GameManager::getActiveSceneId();
    return isBusinessId(sceneId) ? businessName(sceneId) : cityName(GameManager::getCurrentLocation());
}

} // namespace

ENGINE_COMPONENT(BoostPanelController);

void BoostPanelController::start() {
    get<Text>("Description").setText(localize("1045") + " " + placeName());
    get<Text>("../CongratulationsPanel/BottomText")
        .setText("<color=brassLight>" + placeName() + "</color> " + localize("1042"));
    onTap(this, "PlayButton", [this] {
        watch({.placement = "BoostVideo",
               .requestor = VideoRequestors::X2Boost,
               .reward = {"BoostVideo", "DoubleIncome"},
               .attributionKey = "DoubleIncome"});
    });
}

void BoostPanelController::update() {
    const IdleManager& hub = *IdleManager::current();
    const float remaining = hub.getRemainingBoostTimeInSeconds();
    const bool hasRoom = remaining < maxVideoBoostTime();
    // With a full bar the button says so and has no room to offer; otherwise the label depends on
    // whether time is left to extend.
    showVideoButton(child("PlayButton"), !hasRoom ? "FULL" : remaining > 0 ? "1742" : "1044", hasRoom);

    get<engine::Image>("ProgressBar/Fill").setFillAmount(remaining / maxVideoBoostTime());
    child("ProgressBar/TimeToBeAdded").setActive(hasRoom);
    get<Text>("ProgressBar/Text")
        .setText(remaining > 0 ? hub.boostInfo.ToString()
                               : "+" + TimeSpanToString(static_cast<double>(maxVideoBoostTime())));
}

void BoostPanelController::onVideoWatched() {
    IdleManager& hub = *IdleManager::current();
    // Adds what is missing, not a fixed amount: with a limit of 7200 and 3000 seconds left, 4200
    // are added. The lower bound of 0 keeps a remaining time above the limit from being cut.
    hub.boostInfo.addBoostDurationAndStartBoost(
        std::max(0.0f, maxVideoBoostTime() - hub.getRemainingBoostTimeInSeconds()));
    SaveLoadManager::Save();
    QuestReport::special(TaskType::SPECIAL_BOOST_PRODUCTION);
    playSound("reward");
    child("../CongratulationsPanel").setActive(true);
}

void BoostPanelController::onVideoFailed(const std::string& reason) {
    VexLogger::Warning("BoostPanelController.OnVideoWatched() Error:" + reason);
}

void BoostPanelController::onDestroy() {
    // The manager can be gone already when the panel is destroyed along with its scene, so the
    // pointer is checked before use.
    const auto hub = IdleManager::current();
    if (hub && hub->isVideoBoostActive())
        NotificationManager::sendBoostNotificationAndroid(hub->getRemainingBoostTimeInSeconds() - reminderLeadSeconds);
}

} // namespace game
