/*
 * Lays out chapters 16 to 29 as plain data: an outer list of chapters, and in each the tasks in
 * their order. The main scene moves from A2 (16 to 19) through B2 (20 to 22), D2 (23 to 25) and E2
 * (26 to 28) to F2 (29), and lift, base and floor goals form a separate series for each. Prestige
 * tasks reach back to earlier scenes, and the fight stage tasks name A2 throughout. Type, scene
 * and indicator are what the progress methods of StoryQuestManager compare, so a wrong one leaves
 * a task that its reports pass by.
 */
#include "game/story/chapters/ChapterRows.h"

namespace game {

// Builds a new table on every call; index 0 is chapter 16, so an inserted chapter shifts all that
// follow. Level goals are levels to reach, not to add: in B2, floor -10 is unlocked in chapter 20,
// then has to reach 60 in chapter 21 and 90 in chapter 22, which is 30 more. Fight stage goals
// work alike and rise from 95 to 200 over the even chapters, whereas WIN_FIGHTS counts wins and
// may repeat its 3. The A2 prestige in chapter 21 follows the last lift, base and floor task
// there, in chapter 19.
std::vector<ChapterRows> chicagoChapters() {
    using enum TaskType;
    using enum DifficultyLevel;
    using enum QuestTask::QuestRewardType;

    // clang-format off
    //    task                      scene  which   goal  reward       amount
    return {
        // Chapter 16
        {{LEVEL_ELEVATOR,           "A2",   0,      3, Bullets,        22208454, BEGINNER},
         {LEVEL_BASE,               "A2",   0,      5, Bullets,         10},
         {HIRE_MANAGERS,            "A2",   0,      3, Cash,           240},
         {EARN_CASH,                "A2",   0,    5e5, Cash,           240},
         {LEVEL_FLOOR,              "A2",  -2,     15, Bullets,         10},
         {LEVEL_ELEVATOR,           "A2",   0,     20, Bullets,         10},
         {LEVEL_BASE,               "A2",   0,     30, Bullets,         10},
         {UNLOCK_FLOOR,             "A2",  -4,      1, GoldenSafe,       1},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,     95, MysteriousSafe,   1}},
        // Chapter 17
        {{UPGRADE_LOCATION,         "D1",   1,      1, Bullets,         10},
         {HIRE_MANAGERS,            "A2",   0,      1, Bullets,         10},
         {EARN_CASH,                "A2",   0,    2e7, Cash,           240},
         {UNLOCK_FLOOR,             "A2",  -5,      1, Bullets,         10},
         {LEVEL_FLOOR,              "A2",  -4,     20, Cash,           240},
         {SET_LEVELS,               "A2",   0,     50, Bullets,         10},
         {LEVEL_BASE,               "A2",   0,     85, GoldenSafe,       1},
         {LEVEL_ELEVATOR,           "A2",   0,     95, Bullets,         10},
         {REMOVE_BLOCKADE,          "A2",   2,      1, MysteriousSafe,   1, NORMAL, "RemoveFirstBlockade"}},
        // Chapter 18
        {{UNLOCK_FLOOR,             "A2",  -6,      1, Bullets,         10},
         {LEVEL_BASE,               "A2",   0,    120, Cash,           270},
         {LEVEL_ELEVATOR,           "A2",   0,    130, Bullets,         10},
         {SET_LEVELS,               "A2",   0,    100, Bullets,         10},
         {EARN_CASH,                "A2",   0,   1e11, MysteriousSafe,   1},
         {UNLOCK_FLOOR,             "A2",  -8,      1, Bullets,         10},
         {LEVEL_BASE,               "A2",   0,    150, GoldenSafe,       1},
         {LEVEL_ELEVATOR,           "A2",   0,    160, Bullets,         10},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    115, MysteriousSafe,   1}},
        // Chapter 19
        {{LEVEL_BASE,               "A2",   0,    170, Bullets,         10},
         {LEVEL_ELEVATOR,           "A2",   0,    170, Cash,           270},
         {UNLOCK_FLOOR,             "A2",  -9,      1, Bullets,         10},
         {SET_LEVELS,               "A2",   0,    150, Cash,           270},
         {LEVEL_FLOOR,              "A2",  -8,     20, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "A2",  -7,     45, MysteriousSafe,   1},
         {UNLOCK_FLOOR,             "A2", -10,      1, Cash,           270},
         {LEVEL_FLOOR,              "A2",  -9,     15, MysteriousSafe,   1}},
        // Chapter 20
        {{LEVEL_FLOOR,              "B2",  -3,     30, Bullets,         10},
         {UPGRADE_LOCATION,         "E1",   1,      1, Bullets,         10},
         {LEVEL_FLOOR,              "B2",  -5,     15, Cash,           300},
         {UNLOCK_FLOOR,             "B2",  -6,      1, Bullets,         10},
         {LEVEL_BASE,               "B2",   0,    150, Cash,           300},
         {LEVEL_ELEVATOR,           "B2",   0,    180, Bullets,         10},
         {UNLOCK_FLOOR,             "B2", -10,      1, MysteriousSafe,   1},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    130, MysteriousSafe,   1}},
        // Chapter 21
        {{LEVEL_ELEVATOR,           "B2",   0,    240, Cash,           300},
         {LEVEL_BASE,               "B2",   0,    250, Cash,           300},
         {WIN_FIGHTS,               "",   -99,      3, Cash,           300},
         {REMOVE_BLOCKADE,          "B2",   3,      1, Bullets,         10, NORMAL},
         {UNLOCK_FLOOR,             "B2", -11,      1, Bullets,         10},
         {LEVEL_FLOOR,              "B2", -10,     60, Bullets,         10},
         {UPGRADE_LOCATION,         "A2",   1,      1, MysteriousSafe,   1},
         {LEVEL_FLOOR,              "B2", -11,     15, MysteriousSafe,   1}},
        // Chapter 22
        {{LEVEL_FLOOR,              "B2", -11,     20, Cash,           330},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,         10},
         {LEVEL_FLOOR,              "B2", -10,     90, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   1},
         {LEVEL_BASE,               "B2",   0,    330, MysteriousSafe,   1},
         {LEVEL_ELEVATOR,           "B2",   0,    340, Cash,           330},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    145, MysteriousSafe,   1}},
        // Chapter 23
        {{LEVEL_ELEVATOR,           "D2",   0,    135, Bullets,         10},
         {LEVEL_BASE,               "D2",   0,    180, Cash,           330},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {EARN_CASH,                "D2",   0,   5e17, Bullets,         10},
         {LEVEL_FLOOR,              "D2", -10,     60, Cash,           330},
         {UNLOCK_FLOOR,             "D2", -13,      1, Bullets,         10}},
        // Chapter 24
        {{LEVEL_ELEVATOR,           "D2",   0,    340, Bullets,         10},
         {LEVEL_BASE,               "D2",   0,    350, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {UNLOCK_FLOOR,             "D2", -14,      1, Cash,           360},
         {UPGRADE_LOCATION,         "B2",   1,      1, Cash,           360},
         {LEVEL_FLOOR,              "D2", -13,     20, MysteriousSafe,   2},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    165, MysteriousSafe,   2}},
        // Chapter 25
        {{LEVEL_FLOOR,              "D2", -13,     25, Cash,           360},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "D2", -12,     60, Bullets,         10},
         {UNLOCK_FLOOR,             "D2", -15,      1, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "D2", -14,     20, Cash,           360},
         {LEVEL_BASE,               "D2",   0,    390, Bullets,         10},
         {LEVEL_ELEVATOR,           "D2",   0,    400, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "D2", -15,     15, Bullets,         10}},
        // Chapter 26
        {{LEVEL_BASE,               "E2",   0,    210, Bullets,         10},
         {LEVEL_ELEVATOR,           "E2",   0,    270, Cash,           390},
         {LEVEL_FLOOR,              "E2", -12,     20, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   1},
         {LEVEL_FLOOR,              "E2", -14,     25, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    185, MysteriousSafe,   3},
         {REMOVE_BLOCKADE,          "E2",   4,      1, Cash,           360, NORMAL}},
        // Chapter 27
        {{UNLOCK_FLOOR,             "E2", -16,      1, Cash,           390},
         {LEVEL_FLOOR,              "E2", -15,     60, Cash,           390},
         {LEVEL_ELEVATOR,           "E2",   0,    470, Bullets,         10},
         {LEVEL_BASE,               "E2",   0,    480, MysteriousSafe,   1},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   1},
         {UPGRADE_LOCATION,         "A1",   2,      1, Bullets,         10},
         {UNLOCK_FLOOR,             "E2", -17,      1, Bullets,         10},
         {LEVEL_FLOOR,              "E2", -16,     20, MysteriousSafe,   2}},
        // Chapter 28
        {{LEVEL_FLOOR,              "E2", -15,     90, Bullets,         10},
         {LEVEL_BASE,               "E2",   0,    500, Cash,           420},
         {LEVEL_ELEVATOR,           "E2",   0,    510, Cash,           420},
         {UNLOCK_FLOOR,             "E2", -18,      1, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   1},
         {LEVEL_FLOOR,              "E2", -17,     20, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "E2", -16,     45, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "E2", -19,      1, MysteriousSafe,   2},
         {REACH_BULLET_FIGHT_STAGE, "A2",   0,    200, MysteriousSafe,   3}},
        // Chapter 29
        {{LEVEL_BASE,               "F2",   0,    380, Bullets,         10},
         {LEVEL_ELEVATOR,           "F2",   0,    420, MysteriousSafe,   1},
         {LEVEL_FLOOR,              "F2", -15,     60, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "F2", -16,     20, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "F2", -19,      1, MysteriousSafe,   2}},
    };
    // clang-format on
}

} // namespace game
