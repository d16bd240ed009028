/*
 * Builds the story's analytics events and reports a collected task. The builders stack: storyEvent
 * gives the name and the player's position, taskCompleteEvent adds the task, and withAppVersion
 * adds the version to whatever it is given. The position comes from the live counters of
 * StoryQuestManager, not from the task, so the moment of the call decides what is reported.
 */
#include "game/story/panel/QuestAnalytics.h"

#include "game/foundation/state/GameSceneManager.h"
#include "game/story/StoryQuestManager.h"
#include "platform/desktop/Device.h"

#include <fmt/format.h>

namespace game {

namespace {

using Quests = StoryQuestManager;

// Meant for chapter 0 only, whose tasks it recognises by type and then by story counter or amount.
// The counter is 0 for the first task, so 2 means the third. A change to that chapter's order or
// amounts has to be matched here.
TutorialStep tutorialStepOf(const QuestTask& task) {
    using enum TutorialStep;
    switch (task.taskType) {
    case TaskType::EARN_CASH:
        if (Quests::storyCounter == 0) return CollectFirstTask;
        if (Quests::storyCounter == 2) return CollectThirdTask;
        return Quests::storyCounter == 5 ? CollectSixthTask : CollectEightTask;
    case TaskType::LEVEL_FLOOR:
        if (task.amountNeeded == 3) return CollectSecondTask;
        if (task.amountNeeded == 10) return CollectFourthTask;
        return task.amountNeeded == 25 ? CollectTenthTask : CollectEleventhTask;
    case TaskType::AUTOMATE_FLOOR: return CollectFifthTaskFloor;
    case TaskType::AUTOMATE_ELEVATOR: return CollectSeventhTaskElevator;
    case TaskType::AUTOMATE_BASE: return CollectNinthTaskBase;
    default: return CollectEleventhTask;
    }
}

} // namespace

GameEvent storyEvent(std::string name) {
    // Both counters go in as they are, from 0: the very first task is "C0E0".
    return {std::move(name),
            {{"playerLocation", GameSceneManager::localizeLocation(GameSceneManager::GetSceneId())},
             {"playerChapter", fmt::format("C{}E{}", Quests::chapterCounter, Quests::storyCounter)}}};
}

GameEvent taskCompleteEvent(TaskType taskType, std::string_view rewardType, int rewardAmount) {
    GameEvent event = storyEvent("taskComplete");
    event.parameters.emplace_back("taskCount", Quests::storyCounter);
    event.parameters.emplace_back("taskType", engine::enumName(taskType));
    event.parameters.emplace_back("taskRewardType", rewardType);
    event.parameters.emplace_back("taskRewardAmount", rewardAmount);
    return event;
}

GameEvent withAppVersion(GameEvent event) {
    event.parameters.emplace_back("appVersion", platform::Device::appVersion);
    return event;
}

void trackCollectedTask(const QuestTask& task) {
    EventTrackingBase::TrackAnalyticsEvent(withAppVersion(taskCompleteEvent(task.taskType, "Coin", 0)));

    // Chapter 0 is reported as tutorial steps, later chapters as game progress; the event above is
    // sent for both.
    if (Quests::chapterCounter == 0) {
        EventTrackingBase::startTutorialEventRequest({tutorialStepOf(task), task.scene});
    } else {
        // Joins the digits instead of adding: chapter 3 with story counter 4 becomes 34.
        const int place = std::stoi(fmt::format("{}{}", Quests::chapterCounter, Quests::storyCounter));
        EventTrackingBase::startGameProgressEventRequest({GameProgress::CollectQuestReward, task.scene, place});
    }
}

} // namespace game
