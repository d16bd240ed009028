#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/story/StoryQuest.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The campaign: the chapter that the player is in, the tasks in the slots, and which dialogue is due. All of it
/// outlives scenes and is reached through the class; the component on a scene's "Scripts" reads the story file anew.
///
/// To report what the player did, call QuestReport.h.
class StoryQuestManager : public engine::Component {
public:
    static inline auto& activeSpecialQuest = engine::state<std::optional<SpecialQuest>>();
    /// One or two, by slot. A collected task stays in its slot when the chapter has no further one.
    static inline auto& activeStoryQuests = engine::state<std::vector<StoryQuest>>();
    /// From 0; the screens show one more.
    static inline int& chapterCounter = engine::state(0);
    /// Tasks collected in this chapter.
    static inline int& chapterPoints = engine::state(0);
    /// The position, in this chapter, of the task that was taken into a slot last.
    static inline int& storyCounter = engine::state(0);
    /// The `storyCounter` up to which dialogues have been dealt with.
    static inline int& storySequenceCounter = engine::state(0);
    /// A dialogue has fallen due and has not been closed. The counters alone cannot tell, after the chapter's first
    /// dialogue, whether it was seen, so a game closed in the second before it opens would lose it.
    static inline bool& storySequencePending = engine::state(false);
    static inline bool& permanentSkippingStory = engine::state(false);
    /// In a row.
    static inline int& amountOfStorySequencesSkipped = engine::state(0);
    static inline int& storyFightsLostInARow = engine::state(0);
    static inline int& funFightsLostInARow = engine::state(0);
    static inline int& heistFightsLostInARow = engine::state(0);
    static inline int& eventFightsLostInARow = engine::state(0);
    // These two are only kept in the story file.
    static inline std::string& storyPlayerName = engine::state<std::string>();
    static inline bool& storyProgressSetForPlayer = engine::state(false);

    static void loadJsons();
    static void saveQuestsToJson();

    // The chapter and its slots. None of these saves.

    /// False once the last chapter's fight is won.
    static bool hasChapterLeft();
    /// 0 after the last chapter.
    static int getQuestsInChapter();
    static int getAmountOfBulletQuestsInChapter();
    /// What each of this chapter's tasks that pays in bullets pays.
    static double getBulletReward();
    static bool AllQuestsInChapterFulfilled();
    static void StartNewChapter();
    /// Puts the task at `storyCounter` into that slot.
    static StoryQuest& getNextQuest(int indexOfOldQuest);
    /// Opens a second slot for the task at `storyCounter`.
    static void addNextQuest(int indexOfNewQuest);
    static void initializeFirstQuest();
    static void setActiveStoryQuests(std::vector<StoryQuest> normalQuests);
    static void progressChapterPoints() { ++chapterPoints; }
    static void progressStoryCounter();
    static void progressToNextChapter();

    // The special quest

    static bool isSpecialQuestActive() { return activeSpecialQuest.has_value(); }
    static void initializeFirstSpecialQuest();
    /// Makes it the special quest, with a whole day to run.
    static void reloadActiveSpecialQuest(const QuestTask& task);

    // Dialogues

    /// Whether collecting a task now leads to a dialogue.
    static bool needToLoadStoryScene();
    /// The episode for the task that was collected last.
    static int getStoryEpisodeToLoad();
    /// Whether a dialogue fell due and was never closed. It says so until one is closed.
    static bool lastStorySequenceUnfinished();
    /// Keeps the dialogue of the task just collected for the next start as well, unless the player has given up on
    /// the story.
    static void holdStorySequence() { storySequencePending = !permanentSkippingStory; }
    /// The dialogue has been watched or skipped.
    static void finishStorySequence();
    static void setNextStorySequence() { ++storySequenceCounter; }
    static void addAnotherStorySkipped();

    // What is being asked of the player

    static bool isThisTaskTypeCurrentlyActive(TaskType taskType);
    static bool unlockThisFloorIsCurrentlyTask(TaskType taskType, int specialIndicator);
    static bool IsTaskAlreadyCompleted(TaskType taskType);
    static Location getLoactionForEarningCash();
    /// Whether the first slot asks for a manager on that kind of unit, an `IdleBase::IdleType`.
    static bool IsManagerQuestActive(engine::EnumName idleTypeId);
    static bool BulletFightQuestTypeIsActive();

    // Progress. Each announces a task that reaches its goal and saves, and complains when no such task is active.
    // Floors are -1, -2 and so on; levels are those shown, from 1.

    static void progressUnlockFloorQuest(int floorNumber);
    static void progressLevelUpFloorQuest(int floorNumber, int newLevel);
    static void progressSetLevelProductions(int newLevel, TaskType taskType);
    static void progressSetLevels(int levelsToAdd);
    static void progressHireManagersQuest();
    /// A `floorNumber` of 0 stands for the elevator or the base.
    static void progressProductionAutomation(TaskType automatingTask, int floorNumber);
    static void progressUnblockBlockade();
    static void progressUnlockLocation(std::string_view sceneIdForUnlockedLocation);
    static void progressUnlockNewCity(int specialIndicatorForCity);
    static void progressPrestigeQuest(std::string_view sceneId, int prestigeNumber);
    static void progressEarnedBulletsQuest(double bulletsToAdd);
    static void progressUnlockCapoQuest();
    static void progressWinFights(double amount);
    static void progressWinFunFights(double amount);
    static void progressReachFunFightStage();
    static void progressSpecialQuestOfType(TaskType taskType);
    static void progressSpecialQuestBossMoney(int bossMoney);

private:
    void onCreate() override;
    void start() override;

    static void CheckForAlreadyCompletedQuests();
    static void CheckIfQuestNeedsFix();
};

} // namespace game
