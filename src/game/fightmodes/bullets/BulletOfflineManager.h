#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

/// Fills the store of bullets for the time in which no scene produced any. It stands beside the `BulletManager`.
class BulletOfflineManager : public engine::Component {
public:
    /// In UTC. Production up to this moment has been paid.
    static inline engine::DateTime& oldDateTime = engine::state<engine::DateTime>();

    /// Call it before the save of a scene that is being left. Where no bullets are produced, the absence goes on.
    static void setTimeWhenBulletOfflineManagerIsInactive();
    static void HandleOfflineTime();
    /// A scene that produces bullets stands and has paid the absence before it: it counts them as they come.
    static bool isCounting();
    static IdleNumber CalculateOfflineEarnings(double minutes);

private:
    void start() override;
    void onPause(bool paused) override;

    bool hasPaidAbsence = false;
};

} // namespace game
