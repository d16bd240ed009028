/*
 * Passes tutorial steps on to the event tracking, and keeps a preference for each step so that
 * callers can tell a first time from a repeat.
 */
#include "game/tutorials/TutorialReports.h"

#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "platform/desktop/Device.h"
#include "platform/files/Preferences.h"

namespace game::tutorialReports {

void progress(TutorialStep step, std::string_view scene) {
    EventTrackingBase::startTutorialEventRequest({step, std::string(scene)});
}

void namedStep(std::string_view name, int count, AppVersion version) {
    GameEvent event{"tutorialMain", {{"tutorialStepName", std::string(name)}, {"tutorialStepCount", count}}};
    if (version == AppVersion::Included) event.parameters.emplace_back("appVersion", platform::Device::appVersion);
    EventTrackingBase::TrackAnalyticsEvent(event);
}

// Asking is what sets the mark, whether or not the caller then reports anything. Renaming a step
// changes its key and makes it count as new.
bool isFirstTime(TutorialStep step) {
    const std::string key(engine::enumName(step));
    if (platform::preferences().hasKey(key)) return false;

    platform::preferences().setInt(key, 1);
    return true;
}

} // namespace game::tutorialReports
