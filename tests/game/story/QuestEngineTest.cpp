/*
 * Checks the rules behind the quests through reports, counters and the story file. Reports change
 * the tasks in the slots, and loading the file again shows what was really kept. Because the
 * campaign lives in static state, some tests alter it in memory on purpose, or restart, to tell
 * what comes from the file and what was merely left over. The fixture sets the active business and
 * loads the campaign before a test begins.
 */
#include "StoryTest.h"
#include "game/progression/milestones/Milestone.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestPersistency.h"
#include "game/story/panel/QuestCompletedNotificationController.h"

namespace game {
namespace {

using enum TaskType;

// The defaults fit reports that name no floor and come from A1, the business the fixture makes
// active.
QuestTask task(TaskType type, double goal, int indicator = 0, const std::string& scene = "A1") {
    return {.amountNeeded = goal, .taskType = type, .specialIndicator = indicator, .scene = scene};
}

// Works on its own copy. Fulfilled here means that the reward was taken, not just that the goal
// was reached.
QuestTask collected(QuestTask task) {
    task.fulfilled = true;
    return task;
}

class QuestEngine : public StoryTest {
protected:
    QuestEngine() {
        // Set before the load, so that tasks and reports are judged against a known business.
        GameManager::setActiveSceneId("A1");
        Quests::loadJsons();
    }

    static auto bannerCount() {
        // Banners hang under the holder of the kept scenes, so they are counted there and not in a
        // loaded scene.
        return engine::scenes().kept().holder().findAllInChildren<QuestCompletedNotificationController>().size();
    }
};

TEST_F(QuestEngine, AReportAdvancesOnlyTheTasksThatItFits) {
    using namespace QuestReport;
    struct Case {
        std::string_view name;
        std::vector<QuestTask> slots;
        // A plain function pointer, so the lambdas in the table can capture nothing.
        void (*report)();
        std::vector<double> progress;
    };
    // In the first row floor -2 is reported at levels 11 and 16, so its task ends at 16, and floor
    // -1 does not touch it. The other task adds up the levels bought: 10 + 5 + 1 = 16. Progress
    // stops at the goal: an elevator at level 25 gives 10 of 10, and seven bullets give 5 of 5.
    const Case cases[] = {
        {"a level is set, levels bought add up",
         {task(LEVEL_FLOOR, 40, -2), task(SET_LEVELS, 50)},
         [] { floorLevelled(-2, 11, 10), floorLevelled(-2, 16, 5), floorLevelled(-1, 30, 1); },
         {16, 16}},
        {"elevator and base",
         {task(LEVEL_ELEVATOR, 10), task(LEVEL_BASE, 10)},
         [] { elevatorLevelled(25, 20), baseLevelled(3, 1); },
         {10, 3}},
        {"of two, the higher slot", {task(SET_LEVELS, 50), task(SET_LEVELS, 50)}, [] { baseLevelled(3, 2); }, {0, 2}},
        {"unless it is collected", {task(WIN_FIGHTS, 2), collected(task(WIN_FIGHTS, 2))}, fightWon, {1, 0}},
        {"bullets count for both",
         {task(EARN_BULLETS, 9, -99, ""), task(EARN_BULLETS, 5, -99, "")},
         [] { bulletsEarned(7); },
         {7, 5}},
        {"another business",
         {task(HIRE_MANAGERS, 3, 0, "B1"), task(REMOVE_BLOCKADE, 1, 2)},
         [] { managerHired(), blockadeRemoved(); },
         {0, 1}},
        {"a new floor is at level 1",
         {task(LEVEL_FLOOR, 9, -3), task(UNLOCK_FLOOR, 1, -3)},
         [] { floorUnlocked(-3); },
         {1, 1}},
        {"but only here",
         {task(LEVEL_FLOOR, 9, -3, "B1"), task(UNLOCK_FLOOR, 1, -3)},
         [] { floorUnlocked(-3); },
         {0, 1}},
        {"managers",
         {task(AUTOMATE_FLOOR, 1, -2), task(AUTOMATE_BASE, 1, 7)},
         [] { managerAssigned(AUTOMATE_FLOOR), managerAssigned(AUTOMATE_BASE); },
         {0, 1}},
        {"another prestige step",
         {task(UPGRADE_LOCATION, 1, 2, "A3")},
         [] { prestigeReached("A3", 1), prestigeReached("B3", 2); },
         {0}},
        {"that prestige step", {task(UPGRADE_LOCATION, 1, 2, "A3")}, [] { prestigeReached("A3", 2); }, {1}},
        {"the map",
         {task(UNLOCK_NEW_LOCATION, 1, 0, "B2"), task(UNLOCK_NEW_CITY, 1, 3, "A3")},
         [] { businessUnlocked("B2"), cityUnlocked(2); },
         {1, 0}},
        {"the fight screen",
         {task(UNLOCK_CAPO, 1, -99, ""), task(WIN_FUN_FIGHTS, 2, -99, "")},
         [] { safeOpened(), ladderFightWon(); },
         {1, 1}},
    };
    for (const Case& each : cases) {
        putInSlots(each.slots);
        Quests::saveQuestsToJson();
        each.report();
        // Nothing is saved between the report and this load, so the amounts compared are those
        // that the report itself wrote to the file.
        Quests::loadJsons();

        std::vector<double> progress;
        for (const StoryQuest& quest : Quests::activeStoryQuests)
            progress.push_back(quest.questTask.currentAmount);
        EXPECT_EQ(progress, each.progress) << each.name;
    }
}

TEST_F(QuestEngine, ATaskAnnouncesItselfOnceAndTheBannerGoes) {
    putInSlots({task(WIN_FIGHTS, 2, -99, "")});
    QuestReport::fightWon();
    EXPECT_EQ(bannerCount(), 0);
    QuestReport::fightWon();
    // One win beyond the goal of two, which must not bring a second banner.
    QuestReport::fightWon();
    EXPECT_EQ(bannerCount(), 1);

    wait(1);
    EXPECT_EQ(textAt("Banner/TaskText"), "Win fights");
    EXPECT_EQ(textAt("Banner/Loadingbar"), "2/2");
    // Together with the wait above, the banner has three seconds to show and be gone.
    wait(2);
    EXPECT_EQ(bannerCount(), 0);
}

TEST_F(QuestEngine, TheFourthChapterOpensASecondSlot) {
    // Chapters count from zero, so 2 is the third chapter, the last with a single slot.
    beginChapter(2);
    EXPECT_EQ(Quests::activeStoryQuests.size(), 1);

    beginChapter(3);
    EXPECT_EQ(taskIn(0).taskType, LEVEL_ELEVATOR);
    EXPECT_EQ(taskIn(1).taskType, LEVEL_BASE);
    EXPECT_EQ(std::pair(Quests::storyCounter, Quests::storySequenceCounter), std::pair(1, 2));
    // The second slot is already filled, and asking for a quest there again must not add a third.
    Quests::addNextQuest(1);
    EXPECT_EQ(Quests::activeStoryQuests.size(), 2);
}

TEST_F(QuestEngine, AGoalInBulletsFollowsFromTheChaptersRewards) {
    const auto goalIn = [](int chapter) {
        beginChapter(chapter);
        const auto& tasks = tasksOf(chapter);
        // Puts the story counter on the chapter's first bullet task, so that getNextQuest builds
        // exactly that one. A chapter without such a task would give an index past the end.
        Quests::storyCounter =
            static_cast<int>(std::ranges::find(tasks, EARN_BULLETS, &QuestTask::taskType) - tasks.begin());
        return Quests::getNextQuest(0).questTask.amountNeeded.getValue();
    };
    EXPECT_EQ(goalIn(1), 10);
    const double goal = goalIn(7);
    // The reward is read while chapter 7 is still the current one. A reward of 10, for example,
    // would make the goal 10 * 4 * 1.5 = 60.
    EXPECT_EQ(goal, Quests::getBulletReward() * 4 * 1.5);
}

TEST_F(QuestEngine, AWonChapterFightOutlastsAnyNumberOfLoads) {
    StoryQuestPersistency::justFinishedStoryFight = true;
    Quests::saveQuestsToJson();
    restart();
    Quests::loadJsons();
    // Cleared in memory alone. The second load can bring it back just if the first one left it in
    // the file.
    StoryQuestPersistency::justFinishedStoryFight = false;
    Quests::loadJsons();
    EXPECT_TRUE(StoryQuestPersistency::justFinishedStoryFight);
}

TEST_F(QuestEngine, QuittingBeforeTheFileWasReadLeavesItAlone) {
    beginChapter(9);
    restart();
    // Saves after a restart, when the campaign in memory has not been read yet. That must not
    // write an empty one over chapter 9.
    SaveLoadManager::SaveAllToServer();
    Quests::loadJsons();
    EXPECT_EQ(Quests::chapterCounter, 9);
}

TEST_F(QuestEngine, WithNoFileTheCampaignStartsClean) {
    beginChapter(5);
    Quests::permanentSkippingStory = true;
    StoryQuestPersistency::justFinishedStoryFight = true;
    // Three uses reach the goal of the special quest. The check below makes sure that its
    // completion was shown, or finding it unshown later would prove nothing.
    for (int use = 0; use < 3; ++use)
        QuestReport::special(SPECIAL_USE_POWERUP);
    ASSERT_TRUE(QuestCompletedNotificationController::IsCompletionAlreadyShown(SpecialQuest::slot));

    // There is no restart here, so the load has to clear what the old campaign left in memory as
    // well as do without the file.
    SaveLoadManager::DeleteFileType(FileType::StoryQuest);
    Quests::loadJsons();
    EXPECT_EQ(Quests::chapterCounter, 0);
    EXPECT_EQ(Quests::activeStoryQuests.size(), 1);
    EXPECT_EQ(specialTask().currentAmount, 0);
    EXPECT_FALSE(Quests::permanentSkippingStory);
    EXPECT_FALSE(StoryQuestPersistency::justFinishedStoryFight);
    EXPECT_FALSE(QuestCompletedNotificationController::IsCompletionAlreadyShown(SpecialQuest::slot));
    EXPECT_EQ(StoryQuestPersistency::mileStoneList.size(), Milestone::all().size()) << "a new game has all to reach";
}

TEST_F(QuestEngine, NoDialogueIsDueAfterNewYork) {
    beginChapter(15);
    // Puts both counters at the chapter's end, as if all its tasks had been collected.
    Quests::chapterPoints = Quests::storyCounter = Quests::getQuestsInChapter();
    EXPECT_FALSE(Quests::needToLoadStoryScene());
    EXPECT_FALSE(Quests::lastStorySequenceUnfinished());
}

} // namespace
} // namespace game
