/*
 * Passes what the player did on to StoryQuestManager. Each report first asks whether a fitting
 * task is active and only then calls the matching progress method, so reports without a listener
 * end here. One event can serve several task types, and each of them is then asked about
 * separately.
 */
#include "game/story/QuestReport.h"

#include "game/story/StoryQuestManager.h"

namespace game::QuestReport {

namespace {

using enum TaskType;
using Quests = StoryQuestManager;

bool isAsked(TaskType type) {
    return Quests::isThisTaskTypeCurrentlyActive(type);
}

// Shared by floors, elevator and base: SET_LEVELS counts levels bought wherever they were bought,
// while the level tasks compare the level reached.
void reportLevelsBought(int levels) {
    if (isAsked(SET_LEVELS)) Quests::progressSetLevels(levels);
}

} // namespace

void floorUnlocked(int floorNumber) {
    // Asks about this very floor and not just the type, so opening floor -3 leaves a task for
    // floor -2 alone.
    if (Quests::unlockThisFloorIsCurrentlyTask(UNLOCK_FLOOR, floorNumber))
        Quests::progressUnlockFloorQuest(floorNumber);
}

void floorLevelled(int floorNumber, int newLevel, int levelsBought) {
    reportLevelsBought(levelsBought);
    if (isAsked(LEVEL_FLOOR)) Quests::progressLevelUpFloorQuest(floorNumber, newLevel);
}

void elevatorLevelled(int newLevel, int levelsBought) {
    reportLevelsBought(levelsBought);
    if (isAsked(LEVEL_ELEVATOR)) Quests::progressSetLevelProductions(newLevel, LEVEL_ELEVATOR);
}

void baseLevelled(int newLevel, int levelsBought) {
    reportLevelsBought(levelsBought);
    if (isAsked(LEVEL_BASE)) Quests::progressSetLevelProductions(newLevel, LEVEL_BASE);
}

void managerHired() {
    if (isAsked(HIRE_MANAGERS)) Quests::progressHireManagersQuest();
}

void managerAssigned(TaskType automatingTask) {
    // The report does not know which floor got the manager, so -1 is passed for floors; the
    // elevator and the base have no floor number and pass 0.
    const int floorNumber = automatingTask == AUTOMATE_FLOOR ? -1 : 0;
    if (isAsked(automatingTask)) Quests::progressProductionAutomation(automatingTask, floorNumber);
}

void blockadeRemoved() {
    if (isAsked(REMOVE_BLOCKADE)) Quests::progressUnblockBlockade();
}

void businessUnlocked(std::string_view sceneId) {
    if (isAsked(UNLOCK_NEW_LOCATION)) Quests::progressUnlockLocation(sceneId);
}

void cityUnlocked(int city) {
    if (isAsked(UNLOCK_NEW_CITY)) Quests::progressUnlockNewCity(city);
}

void prestigeReached(std::string_view sceneId, int prestigeNumber) {
    if (isAsked(UPGRADE_LOCATION)) Quests::progressPrestigeQuest(sceneId, prestigeNumber);
}

void bulletsEarned(double bullets) {
    if (isAsked(EARN_BULLETS)) Quests::progressEarnedBulletsQuest(bullets);
}

void safeOpened() {
    if (isAsked(UNLOCK_CAPO)) Quests::progressUnlockCapoQuest();
}

void fightWon() {
    if (isAsked(WIN_FIGHTS)) Quests::progressWinFights(1);
}

// WIN_FUN_FIGHTS counts this one win. The stage task gets no number with its report, which is why
// the ladder's level must have been raised before this call.
void ladderFightWon() {
    if (isAsked(WIN_FUN_FIGHTS)) Quests::progressWinFunFights(1);
    if (isAsked(REACH_BULLET_FIGHT_STAGE)) Quests::progressReachFunFightStage();
}

void bossMoneySpent(int bossMoney) {
    if (isAsked(SPECIAL_BUY_FOR_BOSS_MONEY)) Quests::progressSpecialQuestBossMoney(bossMoney);
}

// The caller's type is both the question and the task to advance, so a type that is not active
// changes nothing.
void special(TaskType taskType) {
    if (isAsked(taskType)) Quests::progressSpecialQuestOfType(taskType);
}

} // namespace game::QuestReport
