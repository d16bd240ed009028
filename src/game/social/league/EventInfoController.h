#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"

#include <string>

namespace game {

/// The weekend's window, from Friday 00:00 to Monday 00:00 UTC. It is class-wide and lives in the game save; the
/// component counts down to its end on a business's event button.
class EventInfoController : public engine::Component {
public:
    /// Ticks: the first of the window, and the first after it.
    static inline auto& startTime = engine::state<std::int64_t>();
    static inline auto& endTime = engine::state<std::int64_t>();
    /// A league has been set up for this window, and has not been ended yet.
    static inline bool& eventInitialized = engine::state(false);

    /// 0 stands for this weekend's Friday, or on a weekday for the coming one.
    static void SetStartTime(std::int64_t ticks);
    /// 0 stands for the first Monday from today on.
    static void SetEndTime(std::int64_t ticks);
    static void renewWindow();

    static bool IsEventActive();
    /// The window lies in the past, and another weekend has begun.
    static bool IsNewEvent();
    static bool IsDayDuringEventTime(engine::DayOfWeek day);

    /// Seconds until the window's end; 0 after it.
    static double calculateLeftTime();
    static std::string GetTimeStringUntilFriday();
    static std::string GetTimeUntilEndOfThisDay();

private:
    void start() override;
    engine::Routine countDown();
};

} // namespace game
