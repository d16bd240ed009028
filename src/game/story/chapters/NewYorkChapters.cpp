/*
 * Lays out chapters 1 to 15 as plain data, from the first cash task to floor -20 in F1. A1 carries
 * chapters 1 to 5, B1 6 to 8, D1 9 to 11, E1 12 to 14 and F1 15. Fight stage tasks go on naming A1
 * after its other tasks have ended, and their goals rise without a break from 5 in chapter 2 to 90
 * in chapter 15. The AUTOMATE tasks occur in chapter 1 alone; IsManagerQuestActive recognises them
 * only while they hold the first slot.
 */
#include "game/story/chapters/ChapterRows.h"

namespace game {

// The using enum lines allow bare names in the rows; two of these enums sharing a name would not
// compile. Scenes and descriptions are literals, so rows can be copied without owning text. In
// chapter 1 the cash goals run 20, 95, 50, 50 and need not rise, while floor -1 goes through
// levels 3, 10 and 20, which must. Unlock tasks may skip a floor: A1 goes from -4 in chapter 3 to
// -6 in chapter 4. There -6 and -7 may stand side by side, since an unlock report matches its own
// floor number only.
std::vector<ChapterRows> newYorkChapters() {
    using enum TaskType;
    using enum DifficultyLevel;
    using enum QuestTask::QuestRewardType;

    // clang-format off
    //    task                      scene  which   goal  reward       amount
    return {
        // Chapter 1
        {{EARN_CASH,                "A1",   0,     20, Cash,            10, Iron, "EARN_CASH"},
         {LEVEL_FLOOR,              "A1",  -1,      3, Cash,            10, Bronze, "LEVEL_FLOOR"},
         {EARN_CASH,                "A1",   0,     95, Cash,           100, Iron, "EARN_CASH"},
         {LEVEL_FLOOR,              "A1",  -1,     10, Cash,           100, Bronze, "LEVEL_FLOOR"},
         {AUTOMATE_FLOOR,           "A1",  -1,      1, Cash,            20, Silver, "HIRE_MANAGERS"},
         {EARN_CASH,                "A1",   0,     50, Cash,            10, Iron, "EARN_CASH"},
         {AUTOMATE_ELEVATOR,        "A1",   0,      1, Cash,            20, Silver, "HIRE_MANAGERS"},
         {EARN_CASH,                "A1",   0,     50, Cash,           100, Iron, "EARN_CASH"},
         {AUTOMATE_BASE,            "A1",   0,      1, Cash,           100, Silver, "HIRE_MANAGERS"},
         {LEVEL_FLOOR,              "A1",  -1,     20, Cash,           100, Bronze, "LEVEL_FLOOR"},
         {UNLOCK_FLOOR,             "A1",  -2,      1, Cash,           100, Bronze, "UNLOCK_FLOOR"}},
        // Chapter 2
        {{UNLOCK_CAPO,              "",   -99,      1, Cash,            20, BEGINNER},
         {WIN_FUN_FIGHTS,           "",   -99,      1, Cash,            20},
         {LEVEL_ELEVATOR,           "A1",   0,      5, Cash,            20, BEGINNER},
         {LEVEL_BASE,               "A1",   0,      5, Cash,            20},
         {EARN_CASH,                "A1",   0,  60000, Cash,            10},
         {EARN_BULLETS,             "",   -99,     15, Cash,            20},
         {LEVEL_ELEVATOR,           "A1",   0,     10, Cash,            20, EASY, "LEVEL_ELEVATOR"},
         {LEVEL_BASE,               "A1",   0,     10, Bullets,         10, EASY, "LEVEL_BASE"},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,      5, Cash,            20},
         {LEVEL_FLOOR,              "A1",  -2,     10, Cash,            20},
         {UNLOCK_FLOOR,             "A1",  -3,      1, Bullets,         10}},
        // Chapter 3
        {{WIN_FIGHTS,               "",   -99,      2, Cash,            60},
         {UNLOCK_FLOOR,             "A1",  -4,      1, Cash,            60},
         {LEVEL_ELEVATOR,           "A1",   0,     50, Cash,            60, EASY, "LEVEL_ELEVATOR"},
         {LEVEL_BASE,               "A1",   0,     50, Bullets,         20, EASY, "LEVEL_BASE"},
         {SET_LEVELS,               "A1",   0,     50, Cash,            60, EASY, "SetLevels"},
         {EARN_CASH,                "A1",   0,    1e9, Bullets,         10},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     10, Bullets,         60}},
        // Chapter 4
        {{LEVEL_ELEVATOR,           "A1",   0,     90, Bullets,        120, EASY, "LEVEL_ELEVATOR"},
         {LEVEL_BASE,               "A1",   0,     95, Bullets,         50, EASY, "LEVEL_BASE"},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,        120},
         {UNLOCK_FLOOR,             "A1",  -6,      1, Bullets,        120},
         {UNLOCK_FLOOR,             "A1",  -7,      1, Cash,           120},
         {SET_LEVELS,               "A1",   0,    100, Cash,            50},
         {LEVEL_ELEVATOR,           "A1",   0,    120, Cash,            50, EASY, "LEVEL_ELEVATOR"},
         {LEVEL_BASE,               "A1",   0,    120, Cash,           120, EASY, "LEVEL_BASE"},
         {EARN_CASH,                "A1",   0, 1.2e12, Bullets,         50},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     15, GoldenSafe,       1}},
        // Chapter 5
        {{LEVEL_ELEVATOR,           "A1",   0,    140, Bullets,         10},
         {LEVEL_BASE,               "A1",   0,    150, Bullets,         10},
         {UNLOCK_FLOOR,             "A1",  -8,      1, Cash,           150},
         {LEVEL_FLOOR,              "A1",  -7,     20, Bullets,         10},
         {SET_LEVELS,               "A1",   0,    150, Cash,           150},
         {LEVEL_FLOOR,              "A1",  -6,     50, Bullets,         10},
         {UNLOCK_FLOOR,             "A1",  -9,      1, GoldenSafe,       1},
         {LEVEL_FLOOR,              "A1",  -8,     20, Cash,           150},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     20, GoldenSafe,       1}},
        // Chapter 6
        {{LEVEL_BASE,               "B1",   0,     60, Cash,           180},
         {LEVEL_ELEVATOR,           "B1",   0,     90, Cash,           180},
         {UNLOCK_FLOOR,             "B1",  -6,      1, Cash,           180},
         {LEVEL_FLOOR,              "B1",  -6,     30, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,         10},
         {LEVEL_FLOOR,              "B1",  -8,     10, Bullets,         10},
         {UNLOCK_FLOOR,             "B1", -10,      1, Bullets,         10},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     25, GoldenSafe,       1}},
        // Chapter 7
        {{LEVEL_FLOOR,              "B1", -10,     20, Bullets,         10},
         {REMOVE_BLOCKADE,          "B1",   3,      1, Cash,           210, NORMAL, "RemoveSecondBlockade"},
         {LEVEL_FLOOR,              "B1",  -9,     60, Cash,           210},
         {UNLOCK_FLOOR,             "B1", -11,      1, Bullets,         10},
         {LEVEL_ELEVATOR,           "B1",   0,    280, Cash,           210},
         {LEVEL_BASE,               "B1",   0,    300, Cash,           210},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,         10},
         {UPGRADE_LOCATION,         "A1",   1,      1, Cash,           210},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     30, GoldenSafe,       1}},
        // Chapter 8
        {{UNLOCK_FLOOR,             "B1", -12,      1, Bullets,         10},
         {LEVEL_FLOOR,              "B1", -11,     30, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      2, Cash,           240},
         {EARN_BULLETS,             "",   -99,     15, Bullets,         10},
         {LEVEL_BASE,               "B1",   0,    320, Cash,           240},
         {LEVEL_ELEVATOR,           "B1",   0,    330, Bullets,         10},
         {LEVEL_FLOOR,              "B1", -12,     30, Cash,           240},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     35, GoldenSafe,       1}},
        // Chapter 9
        {{LEVEL_ELEVATOR,           "D1",   0,    135, Bullets,         10},
         {LEVEL_BASE,               "D1",   0,    180, Cash,           270},
         {LEVEL_FLOOR,              "D1", -10,     15, Cash,           270},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,         10},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     45, MysteriousSafe,   1},
         {EARN_CASH,                "D1",   0,   5e22, Cash,           270},
         {UNLOCK_FLOOR,             "D1", -13,      1, Bullets,         10}},
        // Chapter 10
        {{LEVEL_ELEVATOR,           "D1",   0,    340, Cash,           300},
         {LEVEL_BASE,               "D1",   0,    350, Cash,           300},
         {UNLOCK_FLOOR,             "D1", -14,      1, Cash,           300},
         {EARN_BULLETS,             "",   -99,     15, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      2, Bullets,         10},
         {LEVEL_FLOOR,              "D1", -13,     20, Cash,           300},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     50, Cash,           300},
         {UPGRADE_LOCATION,         "B1",   1,      1, Bullets,         10}},
        // Chapter 11
        {{LEVEL_FLOOR,              "D1", -13,     25, Bullets,         10},
         {UNLOCK_FLOOR,             "D1", -15,      1, Bullets,         10},
         {LEVEL_FLOOR,              "D1", -14,     15, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_ELEVATOR,           "D1",   0,    390, Cash,           330},
         {LEVEL_BASE,               "D1",   0,    400, Cash,           330},
         {LEVEL_FLOOR,              "D1", -15,     15, GoldenSafe,       1},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     60, MysteriousSafe,   1}},
        // Chapter 12
        {{LEVEL_FLOOR,              "E1",  -9,     15, Bullets,         10},
         {LEVEL_BASE,               "E1",   0,    260, Bullets,         10},
         {LEVEL_FLOOR,              "E1", -11,     25, Cash,           360},
         {LEVEL_ELEVATOR,           "E1",   0,    360, Cash,           360},
         {LEVEL_FLOOR,              "E1", -15,     15, Cash,           360},
         {REMOVE_BLOCKADE,          "E1",   4,      1, Bullets,         10, NORMAL},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     65, MysteriousSafe,   1}},
        // Chapter 13
        {{UNLOCK_FLOOR,             "E1", -16,      1, Cash,           390},
         {LEVEL_BASE,               "E1",   0,    470, Bullets,         10},
         {LEVEL_ELEVATOR,           "E1",   0,    470, MysteriousSafe,   1},
         {LEVEL_FLOOR,              "E1", -15,     80, Bullets,         10},
         {UNLOCK_FLOOR,             "E1", -17,      1, Bullets,         10},
         {LEVEL_FLOOR,              "E1", -16,     20, Cash,           390}},
        // Chapter 14
        {{LEVEL_ELEVATOR,           "E1",   0,    500, Cash,           420},
         {LEVEL_BASE,               "E1",   0,    500, Bullets,         10},
         {LEVEL_FLOOR,              "E1", -16,     30, Bullets,         10},
         {UNLOCK_FLOOR,             "E1", -18,      1, Cash,           420},
         {LEVEL_FLOOR,              "E1", -17,     20, Bullets,         10},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {LEVEL_FLOOR,              "E1", -15,    125, GoldenSafe,       1},
         {UNLOCK_FLOOR,             "E1", -19,      1, Cash,           420},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     80, MysteriousSafe,   1}},
        // Chapter 15
        {{LEVEL_FLOOR,              "F1", -17,     20, Cash,           450},
         {LEVEL_ELEVATOR,           "F1",   0,    530, Bullets,        605000},
         {LEVEL_BASE,               "F1",   0,    530, Cash,           450},
         {LEVEL_FLOOR,              "F1", -18,     30, Cash,           450},
         {WIN_FIGHTS,               "",   -99,      3, Bullets,         10},
         {UNLOCK_FLOOR,             "F1", -20,      1, Cash,           450},
         {REACH_BULLET_FIGHT_STAGE, "A1",   0,     90, MysteriousSafe,   1}},
    };
    // clang-format on
}

} // namespace game
