#include "game/foundation/online/analytics/EventTrackingPersistency.h"

#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"

namespace game {
namespace {

const AddSaveHooks saveHooks({
    .saveBeforeSwitch = [] { EventTrackingPersistency::saveSessionToJSON(false); },
    .saveBeforeUpload = [] { EventTrackingPersistency::saveSessionToJSON(true); },
});

} // namespace

void EventTrackingPersistency::saveSessionToJSON(bool pausingOrQuittingTheGame) {
    // The first scenes have no analytics client, and would write zeros over the record.
    if (!EventTrackingBase::session.isLoaded) return;

    SaveEventTrackingData record = EventTrackingBase::session;
    record.gameHasBeenPausedOrQuitted = pausingOrQuittingTheGame;
    SaveLoadManager::SaveToJSon(FileType::EventTracking, record);
}

void EventTrackingPersistency::loadSessionFromJSON() {
    AnalyticsSession& session = EventTrackingBase::session;
    if (auto record = SaveLoadManager::LoadFromJSon<SaveEventTrackingData>(FileType::EventTracking)) {
        static_cast<SaveEventTrackingData&>(session) = std::move(*record);
    }
    session.isLoaded = true;
    // After a crash the file tells of no pause, and yet this run has had no session.
    session.initializationNeeded = session.gameHasBeenPausedOrQuitted || session.sessionId.empty();
}

} // namespace game
