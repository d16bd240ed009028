#include "StoryTest.h"
#include "engine/scenefile/Assets.h"
#include "game/story/extras/QuestTaskManager.h"
#include "game/story/panel/ChapterFight.h"
#include "game/story/panel/NextChapterPanelController.h"
#include "game/story/panel/QuestPictures.h"
#include "game/story/panel/QuestTexts.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"

#include <map>

namespace game {
namespace {

using enum TaskType;
using ChapterTable = StoryTest;
using Reward = QuestTask::QuestRewardType;

TEST_F(ChapterTable, HoldsTheWholeCampaign) {
    std::map<TaskType, int> types;
    std::map<Reward, int> rewards;
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        EXPECT_LE(tasks.size(), 13) << "the panel has no more steps, chapter " << chapter;
        for (const QuestTask& task : tasks) {
            ++types[task.taskType];
            ++rewards[task.rewardType];
        }
    }
    EXPECT_EQ(StoryQuest::chapterDictionary.size(), 71);
    EXPECT_EQ(types, (std::map<TaskType, int>{{LEVEL_FLOOR, 148},
                                              {UNLOCK_FLOOR, 88},
                                              {LEVEL_ELEVATOR, 80},
                                              {LEVEL_BASE, 80},
                                              {WIN_FIGHTS, 58},
                                              {EARN_BULLETS, 47},
                                              {UPGRADE_LOCATION, 45},
                                              {REACH_BULLET_FIGHT_STAGE, 43},
                                              {EARN_CASH, 24},
                                              {SET_LEVELS, 18},
                                              {REMOVE_BLOCKADE, 14},
                                              {HIRE_MANAGERS, 8},
                                              {AUTOMATE_FLOOR, 1},
                                              {AUTOMATE_ELEVATOR, 1},
                                              {AUTOMATE_BASE, 1},
                                              {UNLOCK_CAPO, 1},
                                              {WIN_FUN_FIGHTS, 1}}));
    EXPECT_EQ(
        rewards,
        (std::map<Reward, int>{
            {Reward::Cash, 152}, {Reward::Bullets, 240}, {Reward::GoldenSafe, 12}, {Reward::MysteriousSafe, 254}}));
}

TEST_F(ChapterTable, AsksOnlyForWhatThePlayerCanHaveReached) {
    const std::vector<int> firstChapters{0,  5,  8,  11, 14, 15, 19, 22, 25, 28, 29, 33, 36,
                                         39, 42, 43, 47, 50, 53, 56, 57, 61, 64, 67, 70};
    std::map<std::tuple<TaskType, std::string, int>, double> lastGoal;
    std::map<std::string, int> prestige;
    std::map<std::string, int> deepestLevelled;

    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        for (const QuestTask& task : tasks) {
            const auto position = &task - tasks.data();
            SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", position " << position);
            const TaskType type = task.taskType;
            if (!task.scene.empty()) {
                const auto business = std::ranges::find(sceneOrderList(), task.scene) - sceneOrderList().begin();
                EXPECT_GE(chapter, firstChapters.at(static_cast<std::size_t>(business)));
            }
            if (type == LEVEL_FLOOR || type == LEVEL_ELEVATOR || type == LEVEL_BASE ||
                type == REACH_BULLET_FIGHT_STAGE) {
                double& last =
                    lastGoal[{type, type == REACH_BULLET_FIGHT_STAGE ? "" : task.scene, task.specialIndicator}];
                EXPECT_GT(task.amountNeeded, std::exchange(last, task.amountNeeded));
            }
            int& deepest = deepestLevelled[task.scene];
            if (type == LEVEL_FLOOR) deepest = std::min(deepest, task.specialIndicator);
            if (type == UNLOCK_FLOOR) EXPECT_LT(task.specialIndicator, deepest);
            if (type == UPGRADE_LOCATION) EXPECT_EQ(task.specialIndicator, ++prestige[task.scene]);
            if (type == EARN_CASH && chapter > 0) EXPECT_GE(position, 2);
            if (task.rewardType != Reward::Bullets) EXPECT_LE(task.amount, task.rewardType == Reward::Cash ? 2000 : 10);
        }
    }
}

TEST_F(ChapterTable, EveryTaskHasItsWordsAndPictures) {
    std::vector<QuestTask> all = SpecialQuest::specialQuests;
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary)
        all.insert(all.end(), tasks.begin(), tasks.end());

    // A missing key or sprite is a fault.
    for (const QuestTask& task : all) {
        EXPECT_FALSE(localizeQuestDescription(task).empty());
        EXPECT_FALSE(engine::contains(getQuestHint(task), "{")) << getQuestHint(task);
        getTaskSprite(task);
        getRewardSprite(task.rewardType);
    }
    EXPECT_EQ(localizeQuestDescription(tasksOf(1).at(9)), "Level up Floor 2");
    EXPECT_EQ(getQuestHint(tasksOf(1).at(9)), "Tap the level button of floor 2 and raise it to level 10.");
    EXPECT_EQ(questCountdownText(3725.4f), "1h 02m 05s ");
    EXPECT_THROW(localizeQuestDescription({.taskType = GO_PRESTIGE}), std::out_of_range);
}

TEST_F(ChapterTable, BulletRewardsRiseAndCountTheTasksRight) {
    const engine::CsvTable table = engine::readTable("story/RewardsExport.csv");
    ASSERT_EQ(table.size(), 68);
    Quests::chapterCounter = 2;
    for (const engine::CsvRow& row : table) {
        const double before = Quests::getBulletReward();
        ++Quests::chapterCounter;
        EXPECT_GT(Quests::getBulletReward(), before);
        EXPECT_EQ(row.integer(2), Quests::getQuestsInChapter());
        EXPECT_EQ(row.integer(3), Quests::getAmountOfBulletQuestsInChapter());
    }
}

TEST_F(ChapterTable, EachChaptersFightHasItsPlaceOnTheMap) {
    const std::tuple<int, int, std::string> cases[] = {{0, 1, "B1"},  {4, 1, "B1"},  {5, 1, "D1"}, {13, 1, "F1"},
                                                       {14, 2, ""},   {15, 2, "A2"}, {28, 3, ""},  {56, 5, ""},
                                                       {57, 5, "B5"}, {70, 5, "F5"}};
    for (const auto& [chapter, city, sceneId] : cases) {
        const ChapterFight fight = ChapterFight::ofChapter(chapter);
        EXPECT_EQ(static_cast<int>(fight.location), city) << chapter;
        EXPECT_EQ(fight.sceneId, sceneId) << chapter;
        EXPECT_EQ(fight.unlocksNewCity, sceneId.empty()) << chapter;
    }
}

TEST_F(ChapterTable, TheNextChapterPanelShowsTheFightsSafes) {
    const std::tuple<int, Reward, int> cases[] = {{7, Reward::GoldenSafe, 1},  {8, Reward::MysteriousSafe, 1},
                                                  {13, Reward::GoldenSafe, 1}, {23, Reward::MysteriousSafe, 1},
                                                  {25, Reward::GoldenSafe, 1}, {26, Reward::MysteriousSafe, 2}};
    for (const auto& [chapter, kind, amount] : cases) {
        EXPECT_EQ(NextChapterPanelController::GetRewardType(chapter), kind) << chapter;
        EXPECT_EQ(NextChapterPanelController::GetRewardAmount(chapter), amount) << chapter;
    }
}

TEST_F(ChapterTable, FeaturesOpenInTheChapterThatTheScreensName) {
    using Features = ChapterToUnlockFeatures;
    using enum Features::SpecialFeature;
    Quests::chapterCounter = 2;
    EXPECT_TRUE(Features::isThisFeatureUnlocked(DailyReward));
    EXPECT_FALSE(Features::isThisFeatureUnlocked(ChestInventory));
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(4), ChestInventory);
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(7), PlayerProfile);
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(9), None);
    EXPECT_EQ(Features::getChapterForUnlockingFeature(None), 12);
}

TEST_F(ChapterTable, TheCityListsAreReadByPosition) {
    const QuestTask& city = QuestTaskManager::getStoryQuestTaskAtIndex(7, Location::UnknownLocation);
    EXPECT_EQ(city.taskType, UNLOCK_NEW_CITY);
    EXPECT_EQ(city.specialIndicator, 5);
    EXPECT_EQ(QuestTaskManager::getStoryQuestTaskAtIndex(24, Location::Location4).specialIndicator, 100);
    EXPECT_THROW(QuestTaskManager::getStoryQuestTaskAtIndex(25, Location::Location4), std::out_of_range);
    EXPECT_THROW(QuestTaskManager::getStoryQuestTaskAtIndex(0, Location::Location5), std::out_of_range);

    platform::preferences().setInt("CountTime", 1);
    const engine::Scene& scene = loadXml(R"(<QuestTaskManager name="Lists"/>)");
    frames();
    EXPECT_TRUE(scene.holder().get<QuestTaskManager>("Lists").countTime);
    EXPECT_EQ(platform::preferences().getString("QuestChanged"), "0");
}

} // namespace
} // namespace game
