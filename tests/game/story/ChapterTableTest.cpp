/*
 * Guards the story's table of chapters and the rules that read it. Three tests hold fixed data
 * against StoryQuest::chapterDictionary: totals over the whole campaign, single rows, and the mix
 * of each chapter. Another walks the table in order, keeping track of what the player has
 * levelled, opened and prestiged, so that no task asks for something out of reach. The rest checks
 * the words, pictures, safes, fights and unlocked features that belong to a chapter. A change to
 * the table usually has to be made in several of these lists at once.
 */
#include "StoryTest.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/fight/lineups/FightReward.h"
#include "game/shop/catalogue/Goods.h"
#include "game/story/extras/QuestTaskManager.h"
#include "game/story/panel/ChapterFight.h"
#include "game/story/panel/NextChapterPanelController.h"
#include "game/story/panel/QuestPictures.h"
#include "game/story/panel/QuestTexts.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"

#include <array>
#include <map>
#include <set>

namespace game {
namespace {

using enum TaskType;
using ChapterTable = StoryTest;
using Reward = QuestTask::QuestRewardType;

TEST_F(ChapterTable, HoldsTheWholeCampaign) {
    // Counts the same tasks from several sides. Whole maps are compared, so a kind that turns up
    // unexpectedly fails as surely as a wrong number.
    std::map<TaskType, int> types;
    std::map<Reward, int> rewards;
    std::map<std::string, int> scenes;
    std::map<DifficultyLevel, int> difficulties;
    // The saved label of a task, which no screen shows, and the kind of task that it labels.
    std::map<std::pair<std::string, TaskType>, int> labels;
    // How many prestige tasks ask for each step.
    std::map<int, int> prestigeSteps;
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        // Chapter 59 is the one that uses all 13 places.
        EXPECT_LE(tasks.size(), 13) << "the panel has no more steps, chapter " << chapter;
        for (const QuestTask& task : tasks) {
            ++types[task.taskType];
            ++rewards[task.rewardType];
            ++scenes[task.scene];
            ++difficulties[task.difficultyLevel];
            ++labels[{task.description, task.taskType}];
            // Here the special indicator is the prestige step; for other kinds it means something
            // else, so only these tasks are counted.
            if (task.taskType == UPGRADE_LOCATION) ++prestigeSteps[task.specialIndicator];
        }
    }
    using enum DifficultyLevel;
    // The counts add up to 658, as do those of the labels, kinds, rewards and scenes below. Adding
    // or removing a task therefore changes every one of these maps except the prestige steps,
    // which change with a prestige task alone.
    EXPECT_EQ(difficulties, (std::map<DifficultyLevel, int>{
                                {EASY, 628}, {NORMAL, 13}, {BEGINNER, 6}, {Iron, 4}, {Bronze, 4}, {Silver, 3}}));
    // A label does not settle the kind: LevelProduction stands on 138 tasks that level a floor,
    // but also on 16 that open one. A kind is therefore read from taskType. Its labels add up to
    // its total further down, as with LEVEL_FLOOR: 138 + 7 + 3 = 148.
    EXPECT_EQ(labels, (std::map<std::pair<std::string, TaskType>, int>{
                          {{"LevelProduction", LEVEL_FLOOR}, 138},
                          {{"LevelProduction", UNLOCK_FLOOR}, 16},
                          {{"LevelProduction", LEVEL_ELEVATOR}, 2},
                          {{"LevelProduction", LEVEL_BASE}, 2},
                          {{"UnlockProduction", UNLOCK_FLOOR}, 69},
                          {{"UnlockProduction", LEVEL_FLOOR}, 7},
                          {{"UnlockProduction", REMOVE_BLOCKADE}, 1},
                          {{"Win Fights", WIN_FIGHTS}, 58},
                          {{"Win Fights", WIN_FUN_FIGHTS}, 1},
                          {{"LevelTrain", LEVEL_ELEVATOR}, 53},
                          {{"LevelShip", LEVEL_BASE}, 53},
                          {{"Earn Bullets", EARN_BULLETS}, 47},
                          {{"UPGRADE_LOCATION", UPGRADE_LOCATION}, 45},
                          {{"REACH_BULLET_FIGHT_STAGE", REACH_BULLET_FIGHT_STAGE}, 43},
                          {{"LEVEL_ELEVATOR", LEVEL_ELEVATOR}, 25},
                          {{"LEVEL_BASE", LEVEL_BASE}, 25},
                          {{"SET_LEVELS", SET_LEVELS}, 13},
                          {{"EARN_CASH", EARN_CASH}, 4},
                          {{"LEVEL_FLOOR", LEVEL_FLOOR}, 3},
                          {{"UNLOCK_FLOOR", UNLOCK_FLOOR}, 3},
                          {{"EarnCash", EARN_CASH}, 20},
                          {{"SetLevels", SET_LEVELS}, 5},
                          {{"HireManager", HIRE_MANAGERS}, 8},
                          {{"HIRE_MANAGERS", AUTOMATE_FLOOR}, 1},
                          {{"HIRE_MANAGERS", AUTOMATE_ELEVATOR}, 1},
                          {{"HIRE_MANAGERS", AUTOMATE_BASE}, 1},
                          {{"RemoveSecondBlockade", REMOVE_BLOCKADE}, 7},
                          {{"RemoveFirstBlockade", REMOVE_BLOCKADE}, 4},
                          {{"RemoveBlockade", REMOVE_BLOCKADE}, 2},
                          {{"UnlockCapo", UNLOCK_CAPO}, 1}}));
    // Chapters 0 to 70.
    EXPECT_EQ(StoryQuest::chapterDictionary.size(), 71);
    // The steps add up to the 45 UPGRADE_LOCATION tasks. Fewer tasks ask for each higher step,
    // down to a single one for the fifth.
    EXPECT_EQ(prestigeSteps, (std::map<int, int>{{1, 21}, {2, 12}, {3, 7}, {4, 4}, {5, 1}}));
    // Three kinds are there once each to automate a floor, the lift and the base. They belong to
    // chapter 0; later chapters use HIRE_MANAGERS instead.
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
    // The empty name gathers the 107 tasks that belong to no business, such as winning fights or
    // earning bullets.
    EXPECT_EQ(scenes, (std::map<std::string, int>{
                          {"", 107},  {"A1", 57}, {"A5", 44}, {"A2", 43}, {"A3", 41}, {"A4", 41}, {"B1", 22},
                          {"E1", 22}, {"E2", 20}, {"B4", 20}, {"E5", 20}, {"B2", 19}, {"B3", 19}, {"D3", 19},
                          {"E3", 19}, {"D4", 19}, {"E4", 19}, {"B5", 19}, {"D1", 18}, {"D2", 18}, {"D5", 18},
                          {"F1", 8},  {"F2", 7},  {"F3", 7},  {"F4", 6},  {"F5", 6}}));
}

/// A row that other code or the screens rely on as it stands: the first chapters, which the tutorial follows task by
/// task, and the rows that mark the ends of the table's ranges.
struct FixedRow {
    // Counted from 0, like the keys of the dictionary.
    int chapter;
    // The place in the chapter, counted from 0. Rows are found by it, so moving a task breaks them
    // as much as changing it.
    std::size_t position;
    // Its meaning depends on the kind: a level for LEVEL_FLOOR, a sum for EARN_CASH, a number of
    // wins for WIN_FIGHTS. It is a double because sums go as high as 5e22.
    double amountNeeded;
    // Just the saved label. The first row of chapter 70 says LevelProduction although its task
    // opens a floor.
    std::string description;
    DifficultyLevel difficulty;
    TaskType type;
    // Floors are negative, counted downwards: -1 is the first floor and -2 the second. For
    // UPGRADE_LOCATION it is the prestige step, for the lift and the base it is 0, and the rows
    // without a business carry -99.
    int specialIndicator;
    // How much of the reward is paid. It is compared with a tolerance of a hundred-thousandth of
    // itself: 222 either way for 22208454, and 0.0001 for 10.
    double amount;
    std::string scene;
    Reward reward;
};

TEST_F(ChapterTable, KeepsTheRowsThatOthersRelyOn) {
    using enum DifficultyLevel;
    // clang-format off
    const std::vector<FixedRow> rows{
        { 0,  0,     20, "EARN_CASH", Iron, EARN_CASH, 0, 10, "A1", Reward::Cash},
        { 0,  1,      3, "LEVEL_FLOOR", Bronze, LEVEL_FLOOR, -1, 10, "A1", Reward::Cash},
        { 0,  2,     95, "EARN_CASH", Iron, EARN_CASH, 0, 100, "A1", Reward::Cash},
        { 0,  3,     10, "LEVEL_FLOOR", Bronze, LEVEL_FLOOR, -1, 100, "A1", Reward::Cash},
        { 0,  4,      1, "HIRE_MANAGERS", Silver, AUTOMATE_FLOOR, -1, 20, "A1", Reward::Cash},
        { 0,  5,     50, "EARN_CASH", Iron, EARN_CASH, 0, 10, "A1", Reward::Cash},
        { 0,  6,      1, "HIRE_MANAGERS", Silver, AUTOMATE_ELEVATOR, 0, 20, "A1", Reward::Cash},
        { 0,  7,     50, "EARN_CASH", Iron, EARN_CASH, 0, 100, "A1", Reward::Cash},
        { 0,  8,      1, "HIRE_MANAGERS", Silver, AUTOMATE_BASE, 0, 100, "A1", Reward::Cash},
        { 0,  9,     20, "LEVEL_FLOOR", Bronze, LEVEL_FLOOR, -1, 100, "A1", Reward::Cash},
        { 0, 10,      1, "UNLOCK_FLOOR", Bronze, UNLOCK_FLOOR, -2, 100, "A1", Reward::Cash},
        { 1,  0,      1, "UnlockCapo", BEGINNER, UNLOCK_CAPO, -99, 20, "", Reward::Cash},
        { 1,  1,      1, "Win Fights", EASY, WIN_FUN_FIGHTS, -99, 20, "", Reward::Cash},
        { 1,  2,      5, "LevelTrain", BEGINNER, LEVEL_ELEVATOR, 0, 20, "A1", Reward::Cash},
        { 1,  3,      5, "LevelShip", EASY, LEVEL_BASE, 0, 20, "A1", Reward::Cash},
        { 1,  4,  60000, "EarnCash", EASY, EARN_CASH, 0, 10, "A1", Reward::Cash},
        { 1,  5,     15, "Earn Bullets", EASY, EARN_BULLETS, -99, 20, "", Reward::Cash},
        { 1,  6,     10, "LEVEL_ELEVATOR", EASY, LEVEL_ELEVATOR, 0, 20, "A1", Reward::Cash},
        { 1,  7,     10, "LEVEL_BASE", EASY, LEVEL_BASE, 0, 10, "A1", Reward::Bullets},
        { 1,  8,      5, "REACH_BULLET_FIGHT_STAGE", EASY, REACH_BULLET_FIGHT_STAGE, 0, 20, "A1", Reward::Cash},
        { 1,  9,     10, "LevelProduction", EASY, LEVEL_FLOOR, -2, 20, "A1", Reward::Cash},
        { 1, 10,      1, "UnlockProduction", EASY, UNLOCK_FLOOR, -3, 10, "A1", Reward::Bullets},
        { 2,  0,      2, "Win Fights", EASY, WIN_FIGHTS, -99, 60, "", Reward::Cash},
        { 2,  1,      1, "UnlockProduction", EASY, UNLOCK_FLOOR, -4, 60, "A1", Reward::Cash},
        { 2,  2,     50, "LEVEL_ELEVATOR", EASY, LEVEL_ELEVATOR, 0, 60, "A1", Reward::Cash},
        { 2,  3,     50, "LEVEL_BASE", EASY, LEVEL_BASE, 0, 20, "A1", Reward::Bullets},
        { 2,  4,     50, "SetLevels", EASY, SET_LEVELS, 0, 60, "A1", Reward::Cash},
        { 2,  5,    1e9, "EarnCash", EASY, EARN_CASH, 0, 10, "A1", Reward::Bullets},
        { 2,  6,     10, "REACH_BULLET_FIGHT_STAGE", EASY, REACH_BULLET_FIGHT_STAGE, 0, 60, "A1", Reward::Bullets},
        { 3,  0,     90, "LEVEL_ELEVATOR", EASY, LEVEL_ELEVATOR, 0, 120, "A1", Reward::Bullets},
        { 3,  1,     95, "LEVEL_BASE", EASY, LEVEL_BASE, 0, 50, "A1", Reward::Bullets},
        { 3,  2,      2, "Win Fights", EASY, WIN_FIGHTS, -99, 120, "", Reward::Bullets},
        { 3,  3,      1, "UnlockProduction", EASY, UNLOCK_FLOOR, -6, 120, "A1", Reward::Bullets},
        { 3,  4,      1, "UnlockProduction", EASY, UNLOCK_FLOOR, -7, 120, "A1", Reward::Cash},
        { 3,  5,    100, "SET_LEVELS", EASY, SET_LEVELS, 0, 50, "A1", Reward::Cash},
        { 3,  6,    120, "LEVEL_ELEVATOR", EASY, LEVEL_ELEVATOR, 0, 50, "A1", Reward::Cash},
        { 3,  7,    120, "LEVEL_BASE", EASY, LEVEL_BASE, 0, 120, "A1", Reward::Cash},
        { 3,  8, 1.2e12, "EarnCash", EASY, EARN_CASH, 0, 50, "A1", Reward::Bullets},
        { 3,  9,     15, "REACH_BULLET_FIGHT_STAGE", EASY, REACH_BULLET_FIGHT_STAGE, 0, 1, "A1", Reward::GoldenSafe},
        { 6,  1,      1, "RemoveSecondBlockade", NORMAL, REMOVE_BLOCKADE, 3, 210, "B1", Reward::Cash},
        { 8,  5,   5e22, "EarnCash", EASY, EARN_CASH, 0, 270, "D1", Reward::Cash},
        {14,  1,    530, "LevelTrain", EASY, LEVEL_ELEVATOR, 0, 605000, "F1", Reward::Bullets},
        {14,  2,    530, "LevelShip", EASY, LEVEL_BASE, 0, 450, "F1", Reward::Cash},
        {15,  0,      3, "LevelTrain", BEGINNER, LEVEL_ELEVATOR, 0, 22208454, "A2", Reward::Bullets},
        {16,  8,      1, "RemoveFirstBlockade", NORMAL, REMOVE_BLOCKADE, 2, 1, "A2", Reward::MysteriousSafe},
        {29,  4,      5, "Win Fights", EASY, WIN_FIGHTS, -99, 4, "", Reward::MysteriousSafe},
        {30,  3,     50, "LEVEL_BASE", EASY, LEVEL_BASE, 0, 5, "A3", Reward::GoldenSafe},
        {61,  8,      1, "UPGRADE_LOCATION", EASY, UPGRADE_LOCATION, 5, 360, "A1", Reward::Cash},
        {70,  0,      1, "LevelProduction", EASY, UNLOCK_FLOOR, -20, 1.38332e19, "F5", Reward::Bullets},
        {70,  8,    655, "REACH_BULLET_FIGHT_STAGE", EASY, REACH_BULLET_FIGHT_STAGE, 0, 500, "A5", Reward::Cash},
    };
    // clang-format on
    for (const FixedRow& row : rows) {
        // Names the row in each failure below, since the loop checks all the rows with the same
        // lines.
        SCOPED_TRACE(testing::Message() << "chapter " << row.chapter << ", position " << row.position);
        // at() throws for a position that the chapter does not have, so a chapter cut short cannot
        // pass unnoticed.
        const QuestTask& task = tasksOf(row.chapter).at(row.position);
        EXPECT_DOUBLE_EQ(task.amountNeeded, row.amountNeeded);
        EXPECT_EQ(task.description, row.description);
        EXPECT_EQ(task.difficultyLevel, row.difficulty);
        EXPECT_EQ(task.taskType, row.type);
        EXPECT_EQ(task.specialIndicator, row.specialIndicator);
        // The largest amounts are known to six digits.
        EXPECT_NEAR(task.amount, row.amount, row.amount * 1e-5);
        EXPECT_EQ(task.scene, row.scene);
        EXPECT_EQ(task.rewardType, row.reward);
    }
    // The chapters of the tutorial have to be listed whole: 11, 11, 7 and 10 rows. A task added to
    // one of them fails here, even if it stands behind the rows listed and leaves them as they
    // are.
    for (int chapter = 0; chapter <= 3; ++chapter)
        EXPECT_EQ(std::ssize(tasksOf(chapter)), std::ranges::count(rows, chapter, &FixedRow::chapter)) << chapter;
}

/// What each chapter is made of: its number of tasks, the businesses in the order that its tasks first name them (""
/// for the tasks of no business), how many tasks of each kind, and how many rewards of cash, bullets, rare and
/// legendary safes. Which task goes where and what it asks for is free; this mix is not.
struct ChapterMix {
    std::size_t tasks;
    // In the order of first mention, which is not always the order of the map: chapter 3 starts
    // with tasks of A1 and comes to one of no business later, so it reads A1 and then the empty
    // name.
    std::vector<std::string> scenes;
    // The order in which the kinds are written down does not matter, as the map sorts them. A kind
    // that is not listed must not occur.
    std::map<TaskType, int> types;
    // Cash, bullets, rare safes, legendary safes. Chapter 3 has 4, 5, 1 and 0, which makes its 10
    // tasks.
    std::array<int, 4> rewards;
};

// The place in the list is the chapter's number, so a chapter put in the middle moves all that
// follow it. The list is built on the first call and kept, which lets callers hold references into
// it.
const std::vector<ChapterMix>& chapterMixes() {
    // clang-format off
    static const std::vector<ChapterMix> mixes{
        {11, {"A1"}, {{EARN_CASH, 4}, {LEVEL_FLOOR, 3}, {AUTOMATE_BASE, 1}, {AUTOMATE_ELEVATOR, 1}, {AUTOMATE_FLOOR, 1}, {UNLOCK_FLOOR, 1}}, {11, 0, 0, 0}},
        {11, {"", "A1"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_CAPO, 1}, {UNLOCK_FLOOR, 1}, {WIN_FUN_FIGHTS, 1}}, {9, 2, 0, 0}},
        {7, {"", "A1"}, {{EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {4, 3, 0, 0}},
        {10, {"A1", ""}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_CASH, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {4, 5, 1, 0}},
        {9, {"A1"}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}}, {3, 4, 2, 0}},
        {8, {"B1", "", "A1"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {3, 4, 1, 0}},
        {9, {"B1", "", "A1"}, {{LEVEL_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {5, 3, 1, 0}},
        {8, {"B1", "", "A1"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {3, 4, 1, 0}},
        {7, {"D1", "", "A1"}, {{EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {3, 3, 0, 1}},
        {8, {"D1", "", "A1", "B1"}, {{EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {5, 3, 0, 0}},
        {8, {"D1", "", "A1"}, {{LEVEL_FLOOR, 3}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 4, 1, 1}},
        {7, {"E1", "A1"}, {{LEVEL_FLOOR, 3}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}}, {3, 3, 0, 1}},
        {6, {"E1"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}}, {2, 3, 0, 1}},
        {9, {"E1", "", "A1"}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {3, 4, 1, 1}},
        {7, {"F1", "", "A1"}, {{LEVEL_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {4, 2, 0, 1}},
        {9, {"A2"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}}, {2, 5, 1, 1}},
        {9, {"D1", "A2"}, {{EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REMOVE_BLOCKADE, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}}, {2, 5, 1, 1}},
        {9, {"A2"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_CASH, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}}, {1, 5, 1, 2}},
        {9, {"A2", ""}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {3, 4, 0, 2}},
        {8, {"B2", "E1", "A2"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UPGRADE_LOCATION, 1}}, {2, 4, 0, 2}},
        {8, {"B2", "", "A2"}, {{LEVEL_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REMOVE_BLOCKADE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {3, 3, 0, 2}},
        {8, {"B2", "", "A2"}, {{LEVEL_FLOOR, 2}, {WIN_FIGHTS, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}}, {2, 3, 0, 3}},
        {6, {"D2", ""}, {{EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 1}},
        {7, {"D2", "", "B2", "A2"}, {{LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 2}},
        {9, {"D2", ""}, {{LEVEL_FLOOR, 4}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 5, 0, 2}},
        {8, {"E2", "", "A2"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 3}},
        {9, {"E2", "", "A1"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 4}},
        {10, {"E2", "", "A2"}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {7, {"F2", ""}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 4}},
        {12, {"A3", "", "D2"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {4, 3, 0, 5}},
        {8, {"A3"}, {{EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REMOVE_BLOCKADE, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}}, {2, 3, 1, 2}},
        {10, {"A3", "E2"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_CASH, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {UPGRADE_LOCATION, 1}}, {1, 5, 0, 4}},
        {9, {"A3", ""}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {1, 4, 0, 4}},
        {9, {"B3", "", "A3"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {0, 4, 0, 5}},
        {10, {"B3", "", "A3"}, {{LEVEL_FLOOR, 3}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REMOVE_BLOCKADE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {8, {"B3", "", "A3"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 5}},
        {8, {"D3", ""}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 5}},
        {8, {"D3", "", "A3", "B3"}, {{EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 5}},
        {10, {"D3", ""}, {{LEVEL_FLOOR, 5}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 7}},
        {8, {"E3", "", "A3"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 4}},
        {9, {"E3", "A2", ""}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 5}},
        {10, {"E3", "", "A3"}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {0, 4, 0, 6}},
        {9, {"F3", "F1", ""}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {1, 2, 0, 6}},
        {12, {"A4", "D3", ""}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 7}},
        {8, {"A4"}, {{EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REMOVE_BLOCKADE, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}}, {2, 3, 0, 3}},
        {11, {"A4", "", "E3"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {UPGRADE_LOCATION, 1}}, {1, 5, 0, 5}},
        {10, {"A4", ""}, {{LEVEL_FLOOR, 3}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {1, 4, 0, 5}},
        {9, {"B4", "", "A4"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {1, 4, 0, 4}},
        {11, {"B4", "", "B1", "A4"}, {{LEVEL_FLOOR, 3}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REMOVE_BLOCKADE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {4, 4, 0, 3}},
        {9, {"B4", "", "A4"}, {{LEVEL_FLOOR, 3}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 5}},
        {9, {"D4", "", "A1"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 5}},
        {10, {"D4", "D1", "", "A3", "A4"}, {{LEVEL_FLOOR, 2}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {10, {"D4", "B4", ""}, {{LEVEL_FLOOR, 4}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {0, 4, 0, 6}},
        {8, {"E4", "", "A4"}, {{LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 4}},
        {9, {"E4", "", "F2"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 5}},
        {10, {"E4", "", "A4"}, {{LEVEL_FLOOR, 4}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {0, 3, 0, 7}},
        {9, {"F4", "E1", ""}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {1, 3, 0, 5}},
        {12, {"A5", "D4", ""}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 7}},
        {12, {"A1", "A5", "", "B1"}, {{UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {HIRE_MANAGERS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {LEVEL_FLOOR, 1}, {REMOVE_BLOCKADE, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 7}},
        {13, {"A5", "F1", "", "B1"}, {{LEVEL_BASE, 2}, {LEVEL_ELEVATOR, 2}, {UNLOCK_FLOOR, 2}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {LEVEL_FLOOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}}, {1, 4, 0, 8}},
        {12, {"B2", "A5", "", "E4"}, {{LEVEL_FLOOR, 4}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {SET_LEVELS, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 4, 0, 6}},
        {12, {"E1", "B5", "", "A1", "A5", "D2"}, {{UPGRADE_LOCATION, 3}, {LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {3, 4, 0, 5}},
        {11, {"A5", "B5", "A2", "", "B1"}, {{LEVEL_FLOOR, 3}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REMOVE_BLOCKADE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {3, 3, 0, 5}},
        {10, {"B5", "A5", ""}, {{LEVEL_FLOOR, 3}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {SET_LEVELS, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {3, 3, 0, 4}},
        {10, {"F1", "D5", "", "D1"}, {{LEVEL_FLOOR, 2}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {EARN_CASH, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {10, {"D5", "A4", "", "E2", "A5"}, {{LEVEL_FLOOR, 2}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {12, {"F3", "D5", "", "B5", "A5"}, {{LEVEL_FLOOR, 4}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 7}},
        {11, {"E5", "B2", "", "A2", "A5"}, {{LEVEL_FLOOR, 3}, {UPGRADE_LOCATION, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {REMOVE_BLOCKADE, 1}, {WIN_FIGHTS, 1}}, {4, 3, 0, 4}},
        {10, {"E5", "", "F2"}, {{UNLOCK_FLOOR, 3}, {LEVEL_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {UPGRADE_LOCATION, 1}, {WIN_FIGHTS, 1}}, {2, 3, 0, 5}},
        {10, {"E5", "", "A5"}, {{LEVEL_FLOOR, 4}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {UNLOCK_FLOOR, 1}, {WIN_FIGHTS, 1}}, {0, 4, 0, 6}},
        {9, {"F5", "", "A5"}, {{LEVEL_FLOOR, 2}, {UNLOCK_FLOOR, 2}, {EARN_BULLETS, 1}, {LEVEL_BASE, 1}, {LEVEL_ELEVATOR, 1}, {REACH_BULLET_FIGHT_STAGE, 1}, {WIN_FIGHTS, 1}}, {2, 4, 0, 3}},
    };
    // clang-format on
    return mixes;
}

/// Counts by the kinds' names, so that a failure says which kinds they are.
std::map<std::string, int> named(const std::map<TaskType, int>& counts) {
    // Used on both sides of a comparison, so the switch from kinds to names cannot make equal
    // counts differ.
    std::map<std::string, int> byName;
    for (const auto& [type, count] : counts)
        byName[engine::enumName(type)] = count;
    return byName;
}

TEST_F(ChapterTable, EachChapterHoldsItsMixOfTasks) {
    // Stops the test if the sizes differ, since the lookup by chapter number below would otherwise
    // run past the end of the list and hide the real reason behind an exception.
    ASSERT_EQ(StoryQuest::chapterDictionary.size(), chapterMixes().size());
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter);
        const ChapterMix& mix = chapterMixes().at(static_cast<std::size_t>(chapter));
        std::vector<std::string> scenes;
        std::map<TaskType, int> types;
        std::array<int, 4> rewards{};
        for (const QuestTask& task : tasks) {
            // A scene is added the first time it is met, so the list keeps the order of the tasks,
            // which a set would lose. The search is linear, but no chapter names more than six.
            if (std::ranges::find(scenes, task.scene) == scenes.end()) scenes.push_back(task.scene);
            ++types[task.taskType];
            // The reward types count from 1, in the order of the four places: a GoldenSafe has the
            // value 3 and goes to place 2. A reward type of 0 would wrap round to a huge index,
            // and at() would throw instead of counting it somewhere else.
            ++rewards.at(static_cast<std::size_t>(task.rewardType) - 1);
        }
        EXPECT_EQ(tasks.size(), mix.tasks);
        EXPECT_EQ(scenes, mix.scenes);
        // By name, so that a failure can be read without looking up the enum's numbers.
        EXPECT_EQ(named(types), named(mix.types));
        EXPECT_EQ(rewards, mix.rewards);
    }
}

// Walks the campaign in order and carries along what the player must have done by then. The state
// outlives the chapters, as a goal in chapter 3 has to top one from chapter 2. For each task the
// checks come before the state changes that the same task causes, most of all for a prestige,
// which wipes what was known of its business.
TEST_F(ChapterTable, AsksOnlyForWhatThePlayerCanHaveReached) {
    // The first chapter that may name each business, in the order of sceneOrderList(): five
    // businesses for each of five cities. The value at index 7 is 22, the chapter in which D2
    // first turns up in chapterMixes().
    const std::vector<int> firstChapters{0,  5,  8,  11, 14, 15, 19, 22, 25, 28, 29, 33, 36,
                                         39, 42, 43, 47, 50, 53, 56, 57, 61, 64, 67, 70};
    // The last goal asked for, by kind, business and special indicator, so that two floors of one
    // business, or the lifts of two businesses, are followed apart from each other.
    std::map<std::tuple<TaskType, std::string, int>, double> lastGoal;
    // The highest step asked of each business so far. A business with an entry here counts as
    // prestiged.
    std::map<std::string, int> prestige;
    // The lowest floor number among the levelling tasks of a business. Floors are negative, so the
    // deepest one is the smallest.
    std::map<std::string, int> deepestLevelled;
    // The floors of a prestiged business that are open again: a prestige leaves only the first.
    std::map<std::string, std::set<int>> reopened;

    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        for (const QuestTask& task : tasks) {
            const auto position = &task - tasks.data();
            SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", position " << position);
            const TaskType type = task.taskType;
            if (!task.scene.empty()) {
                // A business missing from the list gives the list's size as its index, which lies
                // past the last of the first chapters, and at() throws. Later use is fine: A1
                // comes back in chapter 61, so just the lower limit is checked.
                const auto business = std::ranges::find(sceneOrderList(), task.scene) - sceneOrderList().begin();
                EXPECT_GE(chapter, firstChapters.at(static_cast<std::size_t>(business)));
            }
            if (type == LEVEL_FLOOR || type == LEVEL_ELEVATOR || type == LEVEL_BASE ||
                type == REACH_BULLET_FIGHT_STAGE) {
                // Fight stages are filed under an empty business, because the ladder is one for
                // the whole game: stage 5 in chapter 1, 10 in chapter 2 and 15 in chapter 3 follow
                // one another, whichever business the task names. A key seen for the first time
                // starts at 0.
                double& last =
                    lastGoal[{type, type == REACH_BULLET_FIGHT_STAGE ? "" : task.scene, task.specialIndicator}];
                // exchange hands back the old goal and stores the new one in the same step. The
                // goal has to be truly higher, since one already reached would be finished as soon
                // as it appears. For A1's lift the goals run 5, 10, 50, 90, 120.
                EXPECT_GT(task.amountNeeded, std::exchange(last, task.amountNeeded));
            }
            // A reference into the map, so the prestige branch below can reset it through the same
            // name. Entries of a std::map stay where they are when others are added.
            int& deepest = deepestLevelled[task.scene];
            if (type == LEVEL_FLOOR) deepest = std::min(deepest, task.specialIndicator);
            // A floor must be opened before it is levelled, so the one to open lies deeper than
            // all that were levelled: in chapter 1 floor -2 is levelled and -3 is opened. A floor
            // at or above the deepest one would already be open.
            if (type == UNLOCK_FLOOR) EXPECT_LT(task.specialIndicator, deepest);
            // A business that has taken a prestige starts again from its first floor: it is asked to open floors, to
            // level those open again, its lift and its base, and for a later prestige. A fight stage may name it too:
            // the stage is the ladder's, whichever business it names.
            if (prestige.contains(task.scene)) {
                const std::set<TaskType> afterPrestige{UNLOCK_FLOOR, LEVEL_FLOOR,      LEVEL_ELEVATOR,
                                                       LEVEL_BASE,   UPGRADE_LOCATION, REACH_BULLET_FIGHT_STAGE};
                // The task that asks for a business's first prestige does not come through here,
                // as its entry is made further down.
                EXPECT_TRUE(afterPrestige.contains(type)) << engine::enumName(type);
                // Only the first floor and those that a task has opened since the prestige may be
                // levelled. Asking for another would send the player to a floor that no task had
                // led them to open.
                if (type == LEVEL_FLOOR) EXPECT_TRUE(reopened[task.scene].contains(task.specialIndicator));
                if (type == UNLOCK_FLOOR) reopened[task.scene].insert(task.specialIndicator);
            }
            if (type == UPGRADE_LOCATION) {
                // A task may ask for a step beyond the next one; the player wins the steps between on the way.
                EXPECT_GT(task.specialIndicator, prestige[task.scene]);
                // Set after the check, so that the next prestige task of this business has to ask
                // for a higher step than this one. The first one has to ask for at least 1, as a
                // new entry starts at 0.
                prestige[task.scene] = task.specialIndicator;
                // The business's floors are shut again, and its goals rise afresh from its first levels.
                deepest = 0;
                // Just floor -1 is left open. Together with the 0 above, floor -2 may be opened
                // once more, although it was levelled before the prestige.
                reopened[task.scene] = {-1};
                // Forgets the goals of this business alone, so its floors, lift and base may start
                // low again. The fight stages, filed under the empty name, are kept: the ladder
                // goes on rising through a prestige.
                std::erase_if(lastGoal, [&](const auto& goal) { return std::get<1>(goal.first) == task.scene; });
            }
            // From chapter 1 on, a task to earn cash stands third at the earliest. Chapter 0 is
            // let off, as it opens with one.
            if (type == EARN_CASH && chapter > 0) EXPECT_GE(position, 2);
            // Keeps cash at 2000 and safes at 10 at most. Bullets have no limit here, because they
            // grow along the campaign into the quintillions.
            if (task.rewardType != Reward::Bullets) EXPECT_LE(task.amount, task.rewardType == Reward::Cash ? 2000 : 10);
        }
    }
}

TEST_F(ChapterTable, EveryTaskHasItsWordsAndPictures) {
    // A copy, so that the chapters' tasks can be put behind the special quests without touching
    // the shared list.
    std::vector<QuestTask> all = SpecialQuest::specialQuests;
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary)
        all.insert(all.end(), tasks.begin(), tasks.end());

    // A missing key or sprite is a fault.
    for (const QuestTask& task : all) {
        EXPECT_FALSE(localizeQuestDescription(task).empty());
        // A brace left in the hint means that a placeholder such as the floor or the level was not
        // filled in.
        EXPECT_FALSE(engine::contains(getQuestHint(task), "{")) << getQuestHint(task);
        getTaskSprite(task);
        getRewardSprite(task.rewardType);
    }
    // The task has the special indicator -2 and the goal 10: the sign is dropped to get floor 2,
    // and the hint adds the level.
    EXPECT_EQ(localizeQuestDescription(tasksOf(1).at(9)), "Level up Floor 2");
    EXPECT_EQ(getQuestHint(tasksOf(1).at(9)), "Tap the level button of floor 2 and raise it to level 10.");
    // A kind that has no words throws; it does not come back as an empty text.
    EXPECT_THROW(localizeQuestDescription({.taskType = GO_PRESTIGE}), std::out_of_range);
}

// A safe that a chapter's task gives, a fight gives or the shop sells looks as the same safe does in the safe shop: the
// golden one is the rare, violet safe, not the common one.
TEST_F(ChapterTable, SafeRewardsShowTheirOwnSafe) {
    using Quest = QuestTask::QuestRewardType;
    using Fight = FightReward::FightRewards;
    // One safe and what the other parts of the game call it: the rare one is a GoldenSafe to tasks
    // and fights, the legendary one a MysteriousSafe. Each row must lead to one and the same
    // picture.
    struct Safe {
        SafeRarityTypes kind;
        // Empty for the common safe, which no task gives; the shop's field below is empty for it
        // as well. Those checks are then left out.
        std::optional<Quest> quest;
        Fight fight;
        std::optional<Goods::Kind> goods;
    };
    const std::array<Safe, 3> safes{{
        {SafeRarityTypes::NormalSafe, std::nullopt, Fight::NormalSafe, std::nullopt},
        {SafeRarityTypes::RareSafe, Quest::GoldenSafe, Fight::GoldenSafe, Goods::Kind::RareSafe},
        {SafeRarityTypes::LegendarySafe, Quest::MysteriousSafe, Fight::MysteriousSafe, Goods::Kind::LegendarySafe},
    }};
    for (const Safe& safe : safes) {
        // The safe shop's picture is the measure for the others. The addresses are compared, so
        // two files that look alike would still count as different.
        const std::string picture = CapoLooks::safePicture(safe.kind).address();
        EXPECT_EQ(FightReward{.fightRewards = safe.fight}.sprite().address(), picture);
        if (safe.quest) EXPECT_EQ(getRewardSprite(*safe.quest).address(), picture);
        if (safe.goods) EXPECT_EQ(Goods{.kind = *safe.goods}.picture(), picture);
    }
}

TEST_F(ChapterTable, BulletRewardsRiseAndCountTheTasksRight) {
    const engine::CsvTable table = engine::readTable("story/RewardsExport.csv");
    // One row for each chapter from 3 to 70. The count is checked first, as the rows are matched
    // to the chapters by their order alone.
    ASSERT_EQ(table.size(), 68);
    // Starts one chapter before the first row, because the loop needs the reward of the chapter
    // before to compare with, and moves the counter on in the middle of each round.
    Quests::chapterCounter = 2;
    for (const engine::CsvRow& row : table) {
        const double before = Quests::getBulletReward();
        ++Quests::chapterCounter;
        // Strictly more in each chapter than in the one before; an equal reward fails too.
        EXPECT_GT(Quests::getBulletReward(), before);
        EXPECT_EQ(row.integer(2), Quests::getQuestsInChapter());
        EXPECT_EQ(row.integer(3), Quests::getAmountOfBulletQuestsInChapter());
    }
}

TEST_F(ChapterTable, EachChaptersFightHasItsPlaceOnTheMap) {
    // Most chapters fight over a business, but 14, 28 and 56 come right before a new city opens in
    // 15, 29 and 57. Their fight already counts for the new city and names no business, which is
    // what the empty id means.
    const std::tuple<int, int, std::string> cases[] = {{0, 1, "B1"},  {4, 1, "B1"},  {5, 1, "D1"}, {13, 1, "F1"},
                                                       {14, 2, ""},   {15, 2, "A2"}, {28, 3, ""},  {56, 5, ""},
                                                       {57, 5, "B5"}, {70, 5, "F5"}};
    for (const auto& [chapter, city, sceneId] : cases) {
        const ChapterFight fight = ChapterFight::ofChapter(chapter);
        EXPECT_EQ(static_cast<int>(fight.location), city) << chapter;
        EXPECT_EQ(fight.sceneId, sceneId) << chapter;
        // The flag and the empty id must agree, since either of them tells that the fight is for a
        // city.
        EXPECT_EQ(fight.unlocksNewCity, sceneId.empty()) << chapter;
    }
}

TEST_F(ChapterTable, TheNextChapterPanelShowsTheFightsSafes) {
    // The kind of safe does not simply get better with the chapters: 23 gives a legendary one and
    // 25 a rare one again. The amount can rise as well, to 2 in chapter 26.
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
    // The check for an open feature goes by this counter, so it is set by hand. The lookups by
    // chapter further down are given their chapter as an argument.
    Quests::chapterCounter = 2;
    EXPECT_TRUE(Features::isThisFeatureUnlocked(DailyReward));
    EXPECT_FALSE(Features::isThisFeatureUnlocked(ChestInventory));
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(4), ChestInventory);
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(7), PlayerProfile);
    // A chapter that opens nothing answers None. None has a chapter of its own as well, 12, so the
    // two lookups do not undo each other here.
    EXPECT_EQ(Features::getFeatureUnlockedInThisChapter(9), None);
    EXPECT_EQ(Features::getChapterForUnlockingFeature(None), 12);
}

TEST_F(ChapterTable, TheCityListsAreReadByPosition) {
    // UnknownLocation picks the list of cities and not that of one city's tasks: the task at index
    // 7 opens city 5.
    const QuestTask& city = QuestTaskManager::getStoryQuestTaskAtIndex(7, Location::UnknownLocation);
    EXPECT_EQ(city.taskType, UNLOCK_NEW_CITY);
    EXPECT_EQ(city.specialIndicator, 5);
    // Index 24 is the last one for Location4: 25 throws, and for Location5 even 0 does, so callers
    // have to stay inside the list.
    EXPECT_EQ(QuestTaskManager::getStoryQuestTaskAtIndex(24, Location::Location4).specialIndicator, 100);
    EXPECT_THROW(QuestTaskManager::getStoryQuestTaskAtIndex(25, Location::Location4), std::out_of_range);
    EXPECT_THROW(QuestTaskManager::getStoryQuestTaskAtIndex(0, Location::Location5), std::out_of_range);

    // Has to be stored before the scene is loaded, since the component takes the value up when it
    // starts. The frame that follows gives it the chance to do so.
    platform::preferences().setInt("CountTime", 1);
    const engine::Scene& scene = loadXml(R"(<QuestTaskManager name="Lists"/>)");
    frames();
    EXPECT_TRUE(scene.holder().get<QuestTaskManager>("Lists").countTime);
    // The component also writes this preference as it starts, and as text: the check reads a
    // string, not a number.
    EXPECT_EQ(platform::preferences().getString("QuestChanged"), "0");
}

} // namespace
} // namespace game
