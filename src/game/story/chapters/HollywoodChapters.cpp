/*
 * Lays out chapters 30 to 43 as plain data, with the place in the outer list deciding the chapter.
 * A3 carries chapters 30 to 33, B3 34 to 36, D3 37 to 39, E3 40 to 42 and F3 43. Between these
 * tasks stand prestige tasks for businesses of earlier chapters, such as D2 in chapter 30 and F1
 * in chapter 43. Tasks for fights won and bullets earned have an empty scene, which lets their
 * progress count wherever the player is.
 */
#include "game/story/chapters/ChapterRows.h"

namespace game {

// Fields are filled by position, so a row that sets a description must write its difficulty too,
// as LEVEL_BASE in chapter 31 does with EASY. Floor tasks in one chapter don't compete, because
// reports name the floor: chapter 39 levels -13, -12, -14, -11 and -15. One floor's goals must
// rise: in E3, -16 is unlocked in chapter 41, levelled to 20 there and to 30 in chapter 42. A
// blockade comes before the floors behind it: number 4 in E3 ends its bar in chapter 40, and
// chapter 41 opens with floor -16. Fight stages climb by 20, from 220 to 340.
std::vector<ChapterRows> hollywoodChapters() {
    using enum TaskType;
    using enum DifficultyLevel;
    using enum QuestTask::QuestRewardType;

    // clang-format off
    //    task                      scene  which   goal  reward       amount
    return {
        // Chapter 30
        {{LEVEL_ELEVATOR,           "A3",   0,      3, Bullets,         10, BEGINNER},
         {HIRE_MANAGERS,            "A3",   0,      3, Cash,           240},
         {LEVEL_BASE,               "A3",   0,      5, Bullets,         10},
         {LEVEL_FLOOR,              "A3",  -1,     40, Cash,           240},
         {WIN_FIGHTS,               "",   -99,      5, MysteriousSafe,   4},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   3},
         {UPGRADE_LOCATION,         "D2",   1,      1, Cash,           240},
         {EARN_CASH,                "A3",   0,    1e5, MysteriousSafe,   3},
         {LEVEL_ELEVATOR,           "A3",   0,     20, MysteriousSafe,   2},
         {LEVEL_BASE,               "A3",   0,     30, Bullets,         10},
         {UNLOCK_FLOOR,             "A3",  -4,      1, Cash,           240},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    220, MysteriousSafe,   3}},
        // Chapter 31
        {{HIRE_MANAGERS,            "A3",   0,      1, Bullets,         10},
         {LEVEL_FLOOR,              "A3",  -3,     20, Cash,           240},
         {UNLOCK_FLOOR,             "A3",  -5,      1, Cash,           240},
         {LEVEL_BASE,               "A3",   0,     50, GoldenSafe,       5, EASY, "LEVEL_BASE"},
         {LEVEL_ELEVATOR,           "A3",   0,     85, Bullets,         10},
         {SET_LEVELS,               "A3",   0,     50, Bullets,         10},
         {REMOVE_BLOCKADE,          "A3",   2,      1, MysteriousSafe,   3, NORMAL},
         {EARN_CASH,                "A3",   0,   2e10, MysteriousSafe,   2}},
        // Chapter 32
        {{UNLOCK_FLOOR,             "A3",  -6,      1, Bullets,         10},
         {LEVEL_ELEVATOR,           "A3",   0,    120, Bullets,         10},
         {LEVEL_BASE,               "A3",   0,    130, Bullets,         10},
         {SET_LEVELS,               "A3",   0,    100, Bullets,         10},
         {EARN_CASH,                "A3",   0,   5e11, MysteriousSafe,   2},
         {UPGRADE_LOCATION,         "E2",   1,      1, Bullets,         10},
         {LEVEL_ELEVATOR,           "A3",   0,    145, MysteriousSafe,   2},
         {LEVEL_BASE,               "A3",   0,    150, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "A3",  -8,      1, Cash,           270},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    240, MysteriousSafe,   3}},
        // Chapter 33
        {{LEVEL_BASE,               "A3",   0,    170, Bullets,         10},
         {LEVEL_ELEVATOR,           "A3",   0,    170, Bullets,         10},
         {UNLOCK_FLOOR,             "A3",  -9,      1, Bullets,         10},
         {SET_LEVELS,               "A3",   0,    150, Bullets,         10},
         {LEVEL_FLOOR,              "A3",  -8,     20, Cash,           360},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "A3",  -7,     45, MysteriousSafe,   3},
         {UNLOCK_FLOOR,             "A3", -10,      1, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "A3",  -9,     15, MysteriousSafe,   2}},
        // Chapter 34
        {{LEVEL_BASE,               "B3",   0,     60, Bullets,         10},
         {LEVEL_ELEVATOR,           "B3",   0,     90, Bullets,         10},
         {UNLOCK_FLOOR,             "B3",  -6,      1, Bullets,         10},
         {LEVEL_FLOOR,              "B3",  -6,     30, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   3},
         {WIN_FIGHTS,               "",   -99,      5, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "B3",  -8,     10, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "B3", -10,      1, MysteriousSafe,   2},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    260, MysteriousSafe,   3}},
        // Chapter 35
        {{LEVEL_BASE,               "B3",   0,    240, Bullets,         10},
         {LEVEL_ELEVATOR,           "B3",   0,    250, Bullets,         10},
         {REMOVE_BLOCKADE,          "B3",   3,      1, Cash,           300, NORMAL},
         {UNLOCK_FLOOR,             "B3", -11,      1, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "B3", -10,     50, Cash,           300},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "B3",  -9,     80, MysteriousSafe,   3},
         {UPGRADE_LOCATION,         "A3",   1,      1, MysteriousSafe,   4},
         {LEVEL_FLOOR,              "B3", -11,     15, MysteriousSafe,   3}},
        // Chapter 36
        {{SET_LEVELS,               "B3",   0,    250, Bullets,         10},
         {LEVEL_BASE,               "B3",   0,    300, Bullets,         10},
         {LEVEL_ELEVATOR,           "B3",   0,    310, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "B3", -12,     15, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "B3", -11,     60, MysteriousSafe,   3},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    280, MysteriousSafe,   3}},
        // Chapter 37
        {{LEVEL_BASE,               "D3",   0,    135, Bullets,         10},
         {LEVEL_ELEVATOR,           "D3",   0,    170, Bullets,         10},
         {LEVEL_FLOOR,              "D3",  -9,     20, MysteriousSafe,   3},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   3},
         {EARN_CASH,                "D3",   0,   1e18, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      5, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "D3", -11,     10, MysteriousSafe,   3},
         {UNLOCK_FLOOR,             "D3", -13,      1, MysteriousSafe,   2}},
        // Chapter 38
        {{LEVEL_ELEVATOR,           "D3",   0,    340, Bullets,         10},
         {LEVEL_BASE,               "D3",   0,    350, Bullets,         10},
         {UNLOCK_FLOOR,             "D3", -14,      1, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "D3", -13,     20, MysteriousSafe,   3},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    300, MysteriousSafe,   4},
         {UPGRADE_LOCATION,         "B3",   1,      1, MysteriousSafe,   3}},
        // Chapter 39
        {{LEVEL_FLOOR,              "D3", -13,     25, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "D3", -12,     60, Bullets,         10},
         {UNLOCK_FLOOR,             "D3", -15,      1, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "D3", -14,     20, MysteriousSafe,   3},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "D3", -11,    100, MysteriousSafe,   3},
         {LEVEL_ELEVATOR,           "D3",   0,    400, MysteriousSafe,   2},
         {LEVEL_BASE,               "D3",   0,    400, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "D3", -15,     15, MysteriousSafe,   3}},
        // Chapter 40
        {{LEVEL_BASE,               "E3",   0,    210, Bullets,         10},
         {LEVEL_ELEVATOR,           "E3",   0,    270, Bullets,         10},
         {LEVEL_FLOOR,              "E3", -12,     20, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "E3", -14,     25, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      5, MysteriousSafe,   3},
         {REMOVE_BLOCKADE,          "E3",   4,      1, Cash,           390, NORMAL},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    320, MysteriousSafe,   4}},
        // Chapter 41
        {{UNLOCK_FLOOR,             "E3", -16,      1, Bullets,         10},
         {LEVEL_BASE,               "E3",   0,    470, Bullets,         10},
         {LEVEL_ELEVATOR,           "E3",   0,    470, Cash,           390},
         {UPGRADE_LOCATION,         "A2",   2,      1, MysteriousSafe,   4},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "E3", -15,     80, Bullets,         10},
         {UNLOCK_FLOOR,             "E3", -17,      1, MysteriousSafe,   3},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {LEVEL_FLOOR,              "E3", -16,     20, MysteriousSafe,   3}},
        // Chapter 42
        {{LEVEL_BASE,               "E3",   0,    500, Bullets,         10},
         {LEVEL_ELEVATOR,           "E3",   0,    500, Bullets,         10},
         {LEVEL_FLOOR,              "E3", -16,     30, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "E3", -18,      1, Bullets,         10},
         {LEVEL_FLOOR,              "E3", -17,     20, Bullets,         10},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "E3", -15,    125, MysteriousSafe,   3},
         {WIN_FIGHTS,               "",   -99,      3, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "E3", -19,      1, MysteriousSafe,   2},
         {REACH_BULLET_FIGHT_STAGE, "A3",   0,    340, MysteriousSafe,   4}},
        // Chapter 43
        {{LEVEL_FLOOR,              "F3", -14,     10, Bullets,         10},
         {LEVEL_BASE,               "F3",   0,    410, Cash,           420},
         {LEVEL_ELEVATOR,           "F3",   0,    440, Bullets,         10},
         {UPGRADE_LOCATION,         "F1",   1,      1, MysteriousSafe,   4},
         {EARN_BULLETS,             "",   -99,     15, MysteriousSafe,   2},
         {UNLOCK_FLOOR,             "F3", -16,      1, MysteriousSafe,   3},
         {LEVEL_FLOOR,              "F3", -16,     25, MysteriousSafe,   3},
         {UNLOCK_FLOOR,             "F3", -19,      1, MysteriousSafe,   2},
         {WIN_FIGHTS,               "",   -99,      5, MysteriousSafe,   3}},
    };
    // clang-format on
}

} // namespace game
