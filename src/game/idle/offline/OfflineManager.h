#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

/// Pays a business for the time that the player was away, when its scene opens and when the game comes back from the
/// background. The earnings wait, saved, until the player has chosen in the welcome-back panel how to take them.
class OfflineManager : public engine::Component {
public:
    /// An absence up to this long pays nothing.
    static constexpr int welcomeBackMinTimeToShowDialog = 120;

    /// UTC: when the absence began.
    static inline auto& oldDateTime = engine::state<engine::DateTime>();
    /// Not yet paid.
    static inline double& calculatedOfflineEarnings = engine::state(0.0);
    /// The absence that the earnings not yet paid were reckoned for, which the panel tells of. Saved with them.
    static inline auto& offlineTime = engine::state<engine::TimeSpan>();

    /// At the business's present rate.
    static IdleNumber CalculateOfflineEarnings(engine::TimeSpan absence);
    /// "01h:02m:05s".
    static std::string CalculateWelcomeBackTimeLabel(engine::TimeSpan absence);

    /// Remembers the player's choice of 1, 2 or 3 times the earnings until they are paid.
    static void answer(int factor);
    /// Pays what is waiting by that choice, once, and saves.
    static void payWaitingEarnings();

    static bool offlineManagerHandleOfflineTimeCalled();
    bool welcomeBackDialogHandlingFinished() const { return hasHandledAbsence && !isWelcoming; }

private:
    void update() override;
    void onPause(bool paused) override;
    void HandleOfflineTime();
    engine::Routine welcomeBack();
    void finishHandling();

    bool hasHandledAbsence = false;
    bool isWelcoming = false;
};

} // namespace game
