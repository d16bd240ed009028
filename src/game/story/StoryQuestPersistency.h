#pragma once

#include "engine/base/State.h"
#include "game/story/QuestTask.h"

#include <vector>

namespace game {

/// Writes and reads the story file.
class StoryQuestPersistency {
public:
    // Values of other features that have no file of their own. Their owners refer to these under their own names.

    /// A chapter's fight was won, and the quest panel has not begun the next chapter yet.
    static inline bool& justFinishedStoryFight = engine::state(false);
    static inline auto& mileStoneList = engine::state<std::vector<QuestTask>>();
    /// The `SpecialFeature` that the quarter introduced last.
    static inline int& lastUnlockedFeature = engine::state(0);

    static void saveQuestsToJson();
    /// With no file, or a damaged one, the campaign starts from the beginning.
    static void loadJSON();
};

} // namespace game
