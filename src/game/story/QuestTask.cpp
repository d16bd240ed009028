/*
 * Holds two rules on task types: which ones begin with progress already made, and which must name
 * a floor when loaded.
 */
#include "game/story/QuestTask.h"

#include <algorithm>
#include <array>

namespace game {

bool QuestTask::taskTypeRequiresCheckAtInitialization(TaskType taskType) {
    using enum TaskType;
    static constexpr std::array allTaskTypesToReturn{
        LEVEL_FLOOR,   LEVEL_BASE,     LEVEL_ELEVATOR,      UNLOCK_FLOOR,    EARN_BULLETS,
        WIN_FIGHTS,    WIN_FUN_FIGHTS, UNLOCK_NEW_LOCATION, UNLOCK_NEW_CITY, UPGRADE_LOCATION,
        AUTOMATE_BASE, AUTOMATE_FLOOR, AUTOMATE_ELEVATOR,   REMOVE_BLOCKADE, REACH_BULLET_FIGHT_STAGE,
        GO_PRESTIGE,
    };
    return std::ranges::find(allTaskTypesToReturn, taskType) != allTaskTypesToReturn.end();
}

// Floors count down from -1, so the default indicator of 0 is refused along with positive numbers.
// The record is rejected, not repaired; AUTOMATE_FLOOR is not held to this.
void QuestTask::afterLoad() const {
    const bool isOfAFloor = taskType == TaskType::LEVEL_FLOOR || taskType == TaskType::UNLOCK_FLOOR;
    if (isOfAFloor && specialIndicator >= 0)
        throw engine::JsonError("/specialIndicator: " + std::to_string(specialIndicator) + " names no floor");
}

} // namespace game
