#pragma once

#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/story/QuestTask.h"

namespace game {

/// An event that says where the player stands in the story.
GameEvent storyEvent(std::string name);
GameEvent taskCompleteEvent(TaskType taskType, std::string_view rewardType, int rewardAmount);
GameEvent withAppVersion(GameEvent event);

/// Call it before the counters move on.
void trackCollectedTask(const QuestTask& task);

} // namespace game
