#pragma once

#include "game/foundation/Foundation.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {

using Quests = StoryQuestManager;

class StoryTest : public support::GameTest {
protected:
    static const std::vector<QuestTask>& tasksOf(int chapter) { return StoryQuest::chapterDictionary.at(chapter); }
    static QuestTask& taskIn(int slot) {
        return Quests::activeStoryQuests.at(static_cast<std::size_t>(slot)).questTask;
    }
    static QuestTask& specialTask() { return Quests::activeSpecialQuest.value().questTask; }

    /// Saves a campaign that has just begun that chapter.
    static void beginChapter(int chapter);
    static void putInSlots(const std::vector<QuestTask>& tasks);

    /// Opens the first business, with nothing in the way of the quest panel.
    static void openBusiness();
    static void becomeUnbeatable();
    /// Brings the task to its goal, as its feature would.
    static void complete(QuestTask& task);
    void openDetails(std::string_view box);
    void collect(std::string_view box);
};

} // namespace game
