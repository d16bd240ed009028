/*
 * Builds the constant tables of story and special tasks while the program's static data is set up.
 * The chapter rows are turned into QuestTask values, with a usual description where a row has
 * none, and numbered by their position. The manager copies tasks out of these tables into its
 * slots, so progress is not written here.
 */
#include "game/story/StoryQuest.h"

#include "engine/base/EnumNames.h"
#include "game/story/chapters/ChapterRows.h"

namespace game {

namespace {

using enum TaskType;
using enum DifficultyLevel;

// The text often differs from the type's name, such as LevelShip for LEVEL_BASE, and both kinds of
// fight win share one. A type without a case uses its enum name, so renaming such a type changes
// its description.
std::string usualDescription(TaskType type) {
    switch (type) {
    case EARN_CASH: return "EarnCash";
    case LEVEL_FLOOR: return "LevelProduction";
    case UNLOCK_FLOOR: return "UnlockProduction";
    case LEVEL_ELEVATOR: return "LevelTrain";
    case LEVEL_BASE: return "LevelShip";
    case HIRE_MANAGERS: return "HireManager";
    case REMOVE_BLOCKADE: return "RemoveBlockade";
    case EARN_BULLETS: return "Earn Bullets";
    case WIN_FIGHTS:
    case WIN_FUN_FIGHTS: return "Win Fights";
    case UNLOCK_CAPO: return "UnlockCapo";
    default: return engine::enumName(type);
    }
}

QuestTask chapterTask(const ChapterRow& row) {
    // Progress, fulfilled and displayed keep their defaults, so each task starts out untouched.
    return {.amountNeeded = row.goal,
            .description = row.description ? row.description : usualDescription(row.type),
            .difficultyLevel = row.difficulty,
            .taskType = row.type,
            .specialIndicator = row.indicator,
            .scene = row.scene,
            .amount = row.amount,
            .rewardType = row.reward};
}

std::map<int, std::vector<QuestTask>> buildChapters() {
    std::map<int, std::vector<QuestTask>> chapters;
    for (const ChapterRows& rows : chapterRows()) {
        // The size is taken before the new entry is inserted, so the first group gets key 0, the
        // next 1, and so on without gaps. Reordering the rows therefore renumbers the chapters
        // that saved counters refer to.
        std::vector<QuestTask>& tasks = chapters[static_cast<int>(chapters.size())];
        for (const ChapterRow& row : rows)
            tasks.push_back(chapterTask(row));
    }
    return chapters;
}

// Special tasks differ only in these five values. UsePowerUps, for instance, asks for 3 steps and
// pays 50.
QuestTask specialTask(const char* description, double goal, DifficultyLevel difficulty, TaskType type, double amount) {
    return {.amountNeeded = goal,
            .description = description,
            .difficultyLevel = difficulty,
            .taskType = type,
            .scene = "AllScenes",
            .amount = amount,
            .rewardType = QuestTask::QuestRewardType::SpecialReward};
}

} // namespace

const std::map<int, std::vector<QuestTask>> StoryQuest::chapterDictionary = buildChapters();

// The order matters: initializeFirstSpecialQuest takes the front entry, so UsePowerUps is the
// first special quest.
const std::vector<QuestTask> SpecialQuest::specialQuests = {
    specialTask("UsePowerUps", 3, NORMAL, SPECIAL_USE_POWERUP, 50),
    specialTask("BossMoney", 100, EASY, SPECIAL_BUY_FOR_BOSS_MONEY, 50),
    specialTask("DonBonus", 5, NORMAL, SPECIAL_WATCH_DON_BOOST, 50),
    specialTask("BoostProduction", 5, NORMAL, SPECIAL_BOOST_PRODUCTION, 25),
    specialTask("OpenChest", 2, HARD, SPECIAL_OPEN_CHESTS, 50),
    specialTask("PlayRevolver", 2, NORMAL, SPECIAL_PLAY_REVOLVER, 25),
    specialTask("OpenCardPack", 2, HARD, SPECIAL_OPEN_CARDPACK, 50),
};

} // namespace game
