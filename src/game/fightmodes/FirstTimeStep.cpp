/*
 * Only the presence of the key counts, not its value, and the event is sent before the key is set.
 */
#include "game/fightmodes/FirstTimeStep.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"

namespace game {

void reportFirstTime(TutorialStep step) {
    const std::string key(engine::enumName(step));
    if (platform::preferences().hasKey(key)) return;

    EventTrackingBase::startTutorialEventRequest({step, "FightSystemScene"});
    platform::preferences().setInt(key, 1);
}

} // namespace game
