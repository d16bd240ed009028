#pragma once

#include "game/story/QuestTask.h"

#include <map>
#include <vector>

namespace game {

/// A task in one of the slots that the player works on. It holds a copy, so the tables never change.
struct StoryQuest {
    /// The tasks of each chapter, in the order in which they come up, by `StoryQuestManager::chapterCounter`.
    static const std::map<int, std::vector<QuestTask>> chapterDictionary;

    int positionInActiveQuests = 0;
    bool isSpecialQuest = false;
    QuestTask questTask;

    SAVED_FIELDS(positionInActiveQuests, isSpecialQuest, questTask)
};

/// The task beside the story, which any business can advance and which lasts a day.
struct SpecialQuest : StoryQuest {
    static constexpr int slot = 3;
    /// Those that need a later feature come last.
    static const std::vector<QuestTask> specialQuests;

    /// UTC ticks.
    double timestampSinceQuestActive = 0;

    SAVED_FIELDS(positionInActiveQuests, isSpecialQuest, questTask, timestampSinceQuestActive)
};

} // namespace game
