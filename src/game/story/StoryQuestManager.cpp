/*
 * Runs the story's progress through its chapters. chapterCounter picks the chapter, storyCounter
 * the task in it that comes up next, and chapterPoints measures how much of it is finished; up to
 * two slots hold copies of the tasks being worked on. Filling a slot does not move storyCounter,
 * so progressStoryCounter has to run between two fills or both get the same task. A chapter change
 * takes progressToNextChapter first, which resets the counters, and then StartNewChapter, which
 * fills the slots.
 */
#include "game/story/StoryQuestManager.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/util/VexLogger.h"
#include "game/story/QuestHeadStart.h"
#include "game/story/StoryQuestPersistency.h"
#include "game/tutorials/firstcity/Tutorial.h"

#include "game/foundation/time/GameClock.h"
#include <algorithm>
#include <array>

namespace game {

ENGINE_COMPONENT(StoryQuestManager);

namespace {

// Chapters count from 0, so this is the fourth one.
constexpr int firstChapterWithTwoSlots = 3;
constexpr std::size_t mostSlots = 2;

constexpr int firstChapterOfRewardTable = 3;
constexpr double earlyBulletReward = 10;
/// A goal in bullets is this many times what the chapter's own tasks pay.
constexpr double bulletGoalFactor = 1.5;

/// By chapter, how many of its last collections each lead to a dialogue. The story ends with New York.
constexpr std::array cutScenePoints{1, 8, 8, 10, 8, 7, 6, 6, 6, 6, 8, 5, 6, 5, 4};
constexpr int skipsBeforeSkippingForGood = 3;

/// Where the first business's tutorial stands when the second chapter begins.
constexpr int tutorialStepOfSecondChapter = 29;

// Past the last chapter this gives an empty list, which lets the counting functions below return 0
// without a check of their own. The list is static so that the returned reference stays valid.
const std::vector<QuestTask>& chapterTasks() {
    static const std::vector<QuestTask> none;
    const auto chapter = StoryQuest::chapterDictionary.find(StoryQuestManager::chapterCounter);
    return chapter != StoryQuest::chapterDictionary.end() ? chapter->second : none;
}

// The table covers chapters 0 to 14; later ones have no dialogues.
int dialoguesInChapter() {
    const auto chapter = static_cast<std::size_t>(StoryQuestManager::chapterCounter);
    return chapter < cutScenePoints.size() ? cutScenePoints.at(chapter) : 0;
}

std::vector<double> readBulletRewards() {
    std::vector<double> rewards;
    for (const engine::CsvRow& row : engine::readTable("story/RewardsExport.csv"))
        rewards.push_back(row.number(0));
    return rewards;
}

// With a reward of 10 and four tasks that pay bullets, the goal is 10 * 4 * 1.5 = 60.
double fullBulletGoal() {
    return StoryQuestManager::getBulletReward() * StoryQuestManager::getAmountOfBulletQuestsInChapter() *
           bulletGoalFactor;
}

// Copies the task at a position of the current chapter into a new slot entry. A position past the
// chapter's last task throws std::out_of_range.
StoryQuest activateTask(int position, int slot, double bulletGoal) {
    QuestTask task = chapterTasks().at(static_cast<std::size_t>(position));
    // The goal from the chapter's row is replaced, since it depends on what this chapter pays.
    if (task.taskType == TaskType::EARN_BULLETS) task.amountNeeded = bulletGoal;
    // Credits what was done before the task came up; without it, a floor that is already open
    // could not be reported again.
    if (QuestTask::taskTypeRequiresCheckAtInitialization(task.taskType)) task.currentAmount = headStartOf(task);
    return {.positionInActiveQuests = slot, .questTask = task};
}

/// These can be done once only, so a report that was missed would hold the chapter up for good.
bool QuestTypeIsGameBreaking(TaskType type) {
    using enum TaskType;
    return type == UNLOCK_FLOOR || type == REMOVE_BLOCKADE || type == UNLOCK_NEW_LOCATION || type == UPGRADE_LOCATION ||
           type == UNLOCK_NEW_CITY || type == REACH_BULLET_FIGHT_STAGE;
}

void reportNewChapter() {
    const std::string chapter = std::to_string(StoryQuestManager::chapterCounter);
    AttributionStart::sendEvent("NewChapter", chapter, std::to_string(funFightLevel()));
    AttributionStart::sendEvent("NewChapterBullets", chapter, engine::numberText(BulletManager::totalBulletsEarned));
    AttributionStart::sendEvent("NewChapterTime", chapter,
                                engine::numberText(EventTrackingBase::getActualTotalTimePlayed()));
}

} // namespace

void StoryQuestManager::onCreate() {
    loadJsons();
}

void StoryQuestManager::start() {
    // The checks run only where a scene of that naming is the base scene; elsewhere the slots stay
    // as loaded.
    if (!engine::contains(engine::scenes().base().name(), "Scene_")) return;

    CheckForAlreadyCompletedQuests();
    // Right after a chapter's fight, the slots still hold the collected tasks of the chapter before.
    if (!StoryQuestPersistency::justFinishedStoryFight) CheckIfQuestNeedsFix();
}

void StoryQuestManager::CheckForAlreadyCompletedQuests() {
    for (StoryQuest& quest : activeStoryQuests) {
        QuestTask& task = quest.questTask;
        // Assigned and not added, because headStartOf gives the whole progress, not the part since
        // the last look. Running this again on the next scene therefore counts nothing twice.
        if (QuestTypeIsGameBreaking(task.taskType)) task.currentAmount = headStartOf(task);
    }
}

// If all slots hold collected tasks, nothing is left that could finish the chapter, so its points
// are raised to the full number.
void StoryQuestManager::CheckIfQuestNeedsFix() {
    const auto isCollected = [](const StoryQuest& quest) { return quest.questTask.fulfilled; };
    // The test for empty is needed because all_of is true for an empty list, which would complete
    // a chapter that has no active task.
    if (!activeStoryQuests.empty() && std::ranges::all_of(activeStoryQuests, isCollected))
        chapterPoints = std::max(chapterPoints, getQuestsInChapter());
}

void StoryQuestManager::loadJsons() {
    StoryQuestPersistency::loadJSON();
}

void StoryQuestManager::saveQuestsToJson() {
    StoryQuestPersistency::saveQuestsToJson();
}

bool StoryQuestManager::hasChapterLeft() {
    return StoryQuest::chapterDictionary.contains(chapterCounter);
}

int StoryQuestManager::getQuestsInChapter() {
    return static_cast<int>(chapterTasks().size());
}

// Counts the tasks that pay bullets, not those that ask for them.
int StoryQuestManager::getAmountOfBulletQuestsInChapter() {
    return static_cast<int>(
        std::ranges::count(chapterTasks(), QuestTask::QuestRewardType::Bullets, &QuestTask::rewardType));
}

// Chapters 0 to 2 pay a fixed 10. Chapter 3 uses the table's first row and chapter 5 its third;
// chapters beyond the table keep its last row. The table is read once, at the first call that
// needs it.
double StoryQuestManager::getBulletReward() {
    if (chapterCounter < firstChapterOfRewardTable) return earlyBulletReward;

    static const std::vector<double> bulletQuestsReward = readBulletRewards();
    const auto row = static_cast<std::size_t>(chapterCounter - firstChapterOfRewardTable);
    return bulletQuestsReward.at(std::min(row, bulletQuestsReward.size() - 1));
}

bool StoryQuestManager::AllQuestsInChapterFulfilled() {
    // A chapter that does not exist has 0 tasks, and 0 points would meet that, so hasChapterLeft
    // must hold as well.
    return hasChapterLeft() && chapterPoints >= getQuestsInChapter();
}

void StoryQuestManager::StartNewChapter() {
    if (!hasChapterLeft()) return;

    // Assigning the list drops the collected tasks of the chapter before. Slot 0 takes the task at
    // storyCounter, which is 0 after progressToNextChapter.
    activeStoryQuests = {activateTask(storyCounter, 0, fullBulletGoal())};
    if (chapterCounter >= firstChapterWithTwoSlots) {
        // Moves on before the second slot is filled, so that slot 0 has task 0 and slot 1 has task
        // 1.
        progressStoryCounter();
        addNextQuest(1);
    }
    setNextStorySequence();

    // Counter 1 is the second chapter, as chapters count from 0.
    if (chapterCounter == 1) Tutorial::writeStep(tutorialStepOfSecondChapter);
    reportNewChapter();
}

// Overwrites the old task in its slot with the one at storyCounter. The reference points into
// activeStoryQuests, so do not keep it across calls that add to or replace that list.
StoryQuest& StoryQuestManager::getNextQuest(int indexOfOldQuest) {
    // The first goal in bullets is one that a single visit to the store meets.
    const double bulletGoal = chapterCounter < 2 ? getBulletReward() : fullBulletGoal();
    StoryQuest& slot = activeStoryQuests.at(static_cast<std::size_t>(indexOfOldQuest));
    slot = activateTask(storyCounter, indexOfOldQuest, bulletGoal);
    return slot;
}

// Does nothing once both slots are taken, and storyCounter is not moved in either case.
void StoryQuestManager::addNextQuest(int indexOfNewQuest) {
    if (activeStoryQuests.size() < mostSlots)
        activeStoryQuests.push_back(activateTask(storyCounter, indexOfNewQuest, fullBulletGoal()));
}

// Takes the task just as the table has it, with neither a head start nor a computed bullet goal,
// unlike activateTask.
void StoryQuestManager::initializeFirstQuest() {
    activeStoryQuests.push_back({.questTask = chapterTasks().at(static_cast<std::size_t>(storyCounter))});
}

// Surplus tasks are logged and cut from the end, which keeps the limit that addNextQuest relies
// on.
void StoryQuestManager::setActiveStoryQuests(std::vector<StoryQuest> normalQuests) {
    if (normalQuests.size() > mostSlots) {
        VexLogger::Error("More than 2 quests are active");
        normalQuests.resize(mostSlots);
    }
    activeStoryQuests = std::move(normalQuests);
}

void StoryQuestManager::progressStoryCounter() {
    if (storyCounter == 0) setNextStorySequence();
    ++storyCounter;
}

// Resets whatever is counted within a chapter. The slots still hold the old tasks until
// StartNewChapter replaces them.
void StoryQuestManager::progressToNextChapter() {
    chapterPoints = 0;
    storyCounter = 0;
    storySequenceCounter = 0;
    // Its episode is counted from this chapter's tasks, which are behind the player now.
    storySequencePending = false;
    ++chapterCounter;
}

void StoryQuestManager::initializeFirstSpecialQuest() {
    reloadActiveSpecialQuest(SpecialQuest::specialQuests.front());
}

// Starts the task afresh from a copy and stamps it with the current UTC time, from which its day
// is measured. Its slot number 3 lies outside the story's slots 0 and 1.
void StoryQuestManager::reloadActiveSpecialQuest(const QuestTask& task) {
    const StoryQuest quest{.positionInActiveQuests = SpecialQuest::slot, .isSpecialQuest = true, .questTask = task};
    activeSpecialQuest = SpecialQuest{quest, static_cast<double>(GameClock::utcNow().ticks())};
}

bool StoryQuestManager::needToLoadStoryScene() {
    // In a chapter of 20 tasks with 8 dialogues this holds from 12 points on. The first test keeps
    // a chapter without dialogues from asking for a scene at its end.
    return dialoguesInChapter() > 0 && chapterPoints >= getQuestsInChapter() - dialoguesInChapter();
}

int StoryQuestManager::getStoryEpisodeToLoad() {
    // With 20 tasks, 8 dialogues and storyCounter at 13 this is 8 + 13 - 20 = 1, so episode 0 is
    // loaded in later chapters, while chapter 0 uses the number unshifted.
    const int episode = dialoguesInChapter() + storyCounter - getQuestsInChapter();
    return chapterCounter == 0 ? episode : episode - 1;
}

// Not a plain question: if storyCounter has moved on since the last look, this records the new
// position and marks its sequence as pending. Further calls repeat that answer until
// finishStorySequence clears it or the counter moves again.
bool StoryQuestManager::lastStorySequenceUnfinished() {
    if (storySequenceCounter < storyCounter) {
        storySequenceCounter = storyCounter;
        storySequencePending = dialoguesInChapter() > 0;
    }
    return storySequencePending;
}

// Catching up with storyCounter as well keeps lastStorySequenceUnfinished from marking the same
// position as pending again.
void StoryQuestManager::finishStorySequence() {
    storySequenceCounter = storyCounter;
    storySequencePending = false;
}

void StoryQuestManager::addAnotherStorySkipped() {
    // The increment comes first, so the third skip is the one that sets the flag.
    if (++amountOfStorySequencesSkipped >= skipsBeforeSkippingForGood) permanentSkippingStory = true;
}

} // namespace game
