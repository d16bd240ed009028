#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/story/QuestTask.h"

namespace game {

/// Shows a card that points at a milestone whose feature the player has never opened, one at a time. None of its
/// flags is saved.
class MilestoneReminderController : public engine::Component {
public:
    // Each feature's screen sets its flag when it opens, through `checkOut`.
    static inline bool& outfitCheckedOut = engine::state(false);
    static inline bool& leaderboardCheckedOut = engine::state(false);
    static inline bool& clanCheckedOut = engine::state(false);
    static inline bool& racketeeringCheckedOut = engine::state(false);
    static inline bool& skillTreeCheckedOut = engine::state(false);
    static inline bool& rouletteCheckedOut = engine::state(false);

    // Raising one of these asks for that reminder, once.
    static inline bool& outfitReminderCanBeActivated = engine::state(false);
    static inline bool& leaderboardReminderCanBeActivated = engine::state(false);
    static inline bool& clanReminderCanBeActivated = engine::state(false);
    static inline bool& racketeeringReminderCanBeActivated = engine::state(false);
    static inline bool& skillTreeReminderCanBeActivated = engine::state(false);
    static inline bool& rouletteReminderCanBeActivated = engine::state(false);

    static inline bool& currentlyDisplayingFeatureToCheckOut = engine::state(false);
    /// Some reminder has been shown in this run.
    static inline bool& featureToCheck = engine::state(false);

    static void checkOut(bool& feature) {
        feature = true;
        currentlyDisplayingFeatureToCheckOut = false;
    }
    /// Those that are not fulfilled, and whose feature has not been opened.
    static std::vector<QuestTask> getUncompletedMilestones();
    void setQuestTasksToCheckFor() { milestonesToRemind = getUncompletedMilestones(); }

private:
    struct Reminder;

    static const Reminder* reminderFor(const QuestTask& task);
    void start() override { setQuestTasksToCheckFor(); }
    void update() override;
    void show(const Reminder& reminder, const QuestTask& task);

    std::vector<QuestTask> milestonesToRemind;
};

} // namespace game
