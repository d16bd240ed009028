#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

#include <set>

namespace game {

struct StoryQuest;

/// The banner that slides over any screen when a task reaches its goal.
class QuestCompletedNotificationController : public engine::Component {
public:
    static void describe(engine::Binding<QuestCompletedNotificationController>& bind);

    /// Shows the banner, unless it was shown for that slot since the slot was last collected.
    static void announce(const StoryQuest& quest);
    static bool IsCompletionAlreadyShown(int slot) { return completionAlreadyShown.contains(slot); }
    static void SetCompletionAlreadyShownState(bool shown, int slot);
    static void forgetAll() { completionAlreadyShown.clear(); }

    void SetQuestCompletedPrefab(const StoryQuest& quest);
    void SelfDestruct() { object().destroy(); }

private:
    static inline auto& completionAlreadyShown = engine::state<std::set<int>>();
};

} // namespace game
