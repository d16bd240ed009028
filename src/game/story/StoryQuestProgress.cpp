// The part of StoryQuestManager that the other features ask and report to.

#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/story/QuestHeadStart.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/QuestCompletedNotificationController.h"

#include <algorithm>

namespace game {

namespace {

using enum TaskType;

// Added where a report stands for a single event, such as one manager hired or one floor unlocked.
constexpr int progressOneStep = 1;

/// Which of the story's slots a report is for.
struct Wanted {
    // Has to agree in every match, while the indicator may be left out.
    TaskType type;
    // Left empty, it lets tasks with any indicator match. A zero is a value like the others and
    // has to agree, so it can't be used to mean "any".
    std::optional<int> indicator{};

    // Serves as the predicate for the searches over the slots. It doesn't look at fulfilled, so a
    // collected task still matches; openQuests filters those out itself.
    bool operator()(const StoryQuest& quest) const {
        return quest.questTask.taskType == type && (!indicator || quest.questTask.specialIndicator == *indicator);
    }
};

// Finds collected tasks too. A report for a task that is already collected therefore doesn't count
// as a missing quest in the log messages below.
bool isInSlot(Wanted wanted) {
    return std::ranges::any_of(StoryQuestManager::activeStoryQuests, wanted);
}

// The special quest lives outside the story slots and may be absent, so its presence is tested
// before the type is read.
bool isSpecialQuestOfType(TaskType type) {
    const auto& quest = StoryQuestManager::activeSpecialQuest;
    return quest && quest->questTask.taskType == type;
}

/// A collected task may stay in its slot, and must not take the reports for the one beside it.
std::vector<StoryQuest*> openQuests(Wanted wanted) {
    // Holds pointers to the slots themselves, so that progress lands in the stored quest and not
    // in a copy. Use them at once; they are not meant to outlive a change of the slots.
    std::vector<StoryQuest*> quests;
    for (StoryQuest& quest : StoryQuestManager::activeStoryQuests) {
        // The test is the fulfilled flag, not the goal: a task that has reached its goal but isn't
        // marked fulfilled is still listed.
        if (wanted(quest) && !quest.questTask.fulfilled) quests.push_back(&quest);
    }
    return quests;
}

/// Of two open tasks that fit, only the one in the higher slot advances.
StoryQuest* lastOpenQuest(Wanted wanted, std::string_view operation) {
    // Logs only when no slot fits at all. If the fitting tasks are all fulfilled, the result is a
    // silent nullptr, which callers have to expect.
    if (!isInSlot(wanted)) VexLogger::Error("Didn't found correct quest in " + std::string(operation));

    // The list keeps slot order, so its back is the highest slot: with fitting tasks open in slots
    // 0 and 2, slot 2 gets the progress. The empty test comes first because back() on an empty
    // vector is undefined.
    const std::vector<StoryQuest*> quests = openQuests(wanted);
    return quests.empty() ? nullptr : quests.back();
}

// Takes a null quest and answers false, so the result of lastOpenQuest can be passed on unchecked.
// A task with an empty scene counts everywhere, any other only while its own scene is the current
// one.
bool countsHere(const StoryQuest* quest) {
    return quest && (quest->questTask.scene.empty() || quest->questTask.scene == GameSceneManager::GetSceneId());
}

// Every change that can complete a task goes through here. The value is the new total, not a step,
// and is capped at the goal: 25 reported for a goal of 20 is stored as 20. There is no lower cap,
// and a smaller value than before replaces the old one.
void setProgress(StoryQuest& quest, double value) {
    QuestTask& task = quest.questTask;
    task.currentAmount = std::min<double>(value, task.amountNeeded);
    // Has to follow the assignment, since hasReachedGoal must see the new amount.
    if (task.hasReachedGoal()) QuestCompletedNotificationController::announce(quest);
    StoryQuestManager::saveQuestsToJson();
}

// Turns a step into a total and leaves the cap to setProgress: 45 plus 10 for a goal of 50 ends at
// 50.
void addProgress(StoryQuest& quest, double amount = progressOneStep) {
    setProgress(quest, quest.questTask.currentAmount + amount);
}

// For tasks tied to a scene: a null quest, or one for another scene, is left as it is without a
// message.
void addProgressHere(StoryQuest* quest, double amount = progressOneStep) {
    if (countsHere(quest)) addProgress(*quest, amount);
}

// Checks neither the scene nor fulfilled, unlike the story slots. The dereference relies on
// isSpecialQuestOfType having found a quest; on a mismatch nothing changes but the log.
void addSpecialProgress(TaskType type, double amount, std::string_view operation) {
    if (isSpecialQuestOfType(type))
        addProgress(*StoryQuestManager::activeSpecialQuest, amount);
    else
        VexLogger::Error("Special active quest is not same task type as expected in " + std::string(operation));
}

} // namespace

// A collected task that still holds its slot counts as active here.
bool StoryQuestManager::isThisTaskTypeCurrentlyActive(TaskType taskType) {
    return isInSlot({taskType}) || isSpecialQuestOfType(taskType);
}

// The indicator is always given here, so a story slot counts only if type and floor both agree.
bool StoryQuestManager::unlockThisFloorIsCurrentlyTask(TaskType taskType, int specialIndicator) {
    return isInSlot({taskType, specialIndicator}) || isSpecialQuestOfType(taskType);
}

// Judges the lowest slot of this type alone: if that one is open and a later one is done, the
// answer is false. Without such a task it is false as well.
bool StoryQuestManager::IsTaskAlreadyCompleted(TaskType taskType) {
    const auto quest = std::ranges::find_if(activeStoryQuests, Wanted{taskType});
    return quest != activeStoryQuests.end() && quest->questTask.hasReachedGoal();
}

// Searches from the last slot backwards, so of two cash tasks the later one names the place, in
// line with lastOpenQuest. Without a cash task the caller still gets a usable location.
Location StoryQuestManager::getLoactionForEarningCash() {
    const auto quest = std::find_if(activeStoryQuests.rbegin(), activeStoryQuests.rend(), Wanted{EARN_CASH});
    if (quest != activeStoryQuests.rend()) return locationOf(quest->questTask.scene);

    VexLogger::Error("Didn't found cash quest!");
    return Location::Location1;
}

// Looks at the first slot alone, so a manager task further back doesn't count. The empty test
// guards front(), which is undefined on an empty container.
bool StoryQuestManager::IsManagerQuestActive(engine::EnumName idleTypeId) {
    if (activeStoryQuests.empty()) return false;

    const TaskType asked = activeStoryQuests.front().questTask.taskType;
    return (idleTypeId.text == "Floor" && asked == AUTOMATE_FLOOR) ||
           (idleTypeId.text == "Elevator" && asked == AUTOMATE_ELEVATOR) ||
           (idleTypeId.text == "Base" && asked == AUTOMATE_BASE);
}

bool StoryQuestManager::BulletFightQuestTypeIsActive() {
    return isInSlot({WIN_FUN_FIGHTS});
}

// Levelling tasks for the new floor are set first, so the save made when the unlock task advances
// already holds their new amount.
void StoryQuestManager::progressUnlockFloorQuest(int floorNumber) {
    // A new floor stands at level 1.
    for (StoryQuest* quest : openQuests({LEVEL_FLOOR, floorNumber})) {
        if (countsHere(quest)) quest->questTask.currentAmount = 1;
    }
    addProgressHere(lastOpenQuest({UNLOCK_FLOOR, floorNumber}, "progressUnlockFloorQuest"));
}

// Updates all open tasks for the floor, not just the last: with goals of 20 and 45, a report of
// level 22 stores 20 and 22. The level replaces the old amount, so repeating a report does no harm
// to the count.
void StoryQuestManager::progressLevelUpFloorQuest(int floorNumber, int newLevel) {
    const Wanted wanted{LEVEL_FLOOR, floorNumber};
    if (!isInSlot(wanted)) VexLogger::Info("Didn't found correct quest in progressLevelUpFloorQuest");

    for (StoryQuest* quest : openQuests(wanted)) {
        if (countsHere(quest)) setProgress(*quest, newLevel);
    }
}

// Takes a level reached, not a number of levels gained. No floor is passed, so it suits types with
// one unit per scene, such as LEVEL_BASE and LEVEL_ELEVATOR.
void StoryQuestManager::progressSetLevelProductions(int newLevel, TaskType taskType) {
    StoryQuest* quest = lastOpenQuest({taskType}, "progressSetLevelProductions");
    if (countsHere(quest)) setProgress(*quest, newLevel);
}

// Adds up levels, whichever unit they were bought for, in contrast to the level reports above,
// which replace the amount.
void StoryQuestManager::progressSetLevels(int levelsToAdd) {
    addProgressHere(lastOpenQuest({SET_LEVELS}, "progressSetLevels"), levelsToAdd);
}

void StoryQuestManager::progressHireManagersQuest() {
    addProgressHere(lastOpenQuest({HIRE_MANAGERS}, "progressHireManagersQuest"));
}

// A floor number of 0 skips the comparison with the task's indicator; any other number must equal
// it. The scene is still checked by addProgressHere.
void StoryQuestManager::progressProductionAutomation(TaskType automatingTask, int floorNumber) {
    StoryQuest* quest = lastOpenQuest({automatingTask}, "progressUnlockLocation");
    if (quest && (floorNumber == 0 || quest->questTask.specialIndicator == floorNumber)) addProgressHere(quest);
}

void StoryQuestManager::progressUnblockBlockade() {
    addProgressHere(lastOpenQuest({REMOVE_BLOCKADE}, "progressUnblockBlockade"));
}

// The task's scene names the location to unlock, not the place where the player must stand, so it
// is compared with the argument and countsHere is left out.
void StoryQuestManager::progressUnlockLocation(std::string_view sceneIdForUnlockedLocation) {
    StoryQuest* quest = lastOpenQuest({UNLOCK_NEW_LOCATION}, "progressUnlockLocation");
    if (quest && quest->questTask.scene == sceneIdForUnlockedLocation) addProgress(*quest);
}

// The city is told by its indicator alone, and the current scene plays no part.
void StoryQuestManager::progressUnlockNewCity(int specialIndicatorForCity) {
    StoryQuest* quest = lastOpenQuest({UNLOCK_NEW_CITY}, "progressUnlockNewCity");
    if (quest && quest->questTask.specialIndicator == specialIndicatorForCity) addProgress(*quest);
}

// Scene and step must both agree: a task for D1 with indicator 1 advances on a report of "D1" and
// 1, but not on "D1" and 2. The current scene doesn't matter.
void StoryQuestManager::progressPrestigeQuest(std::string_view sceneId, int prestigeNumber) {
    StoryQuest* quest = lastOpenQuest({UPGRADE_LOCATION}, "progressPrestigeQuest");
    if (quest && quest->questTask.scene == sceneId && quest->questTask.specialIndicator == prestigeNumber)
        addProgress(*quest);
}

// All open bullet tasks gain the full amount; it isn't shared out between them. With a goal of 15,
// 10 plus 8 is stored as 15.
void StoryQuestManager::progressEarnedBulletsQuest(double bulletsToAdd) {
    if (!isInSlot({EARN_BULLETS})) VexLogger::Info("Didn't found correct quest in storyQuestEarnBullets");

    for (StoryQuest* quest : openQuests({EARN_BULLETS}))
        addProgressHere(quest, bulletsToAdd);
}

void StoryQuestManager::progressUnlockCapoQuest() {
    addProgressHere(lastOpenQuest({UNLOCK_CAPO}, "storyQuestCapo"));
}

// Wins count wherever the player is, as the scene isn't checked.
void StoryQuestManager::progressWinFights(double amount) {
    if (StoryQuest* quest = lastOpenQuest({WIN_FIGHTS}, "storyQuestWinFights")) addProgress(*quest, amount);
}

void StoryQuestManager::progressWinFunFights(double amount) {
    if (StoryQuest* quest = lastOpenQuest({WIN_FUN_FIGHTS}, "storyQuestWinFights")) addProgress(*quest, amount);
}

// Sets a total worked out from the current level, so a stage reported twice isn't counted twice.
// The scene that such a task carries isn't checked.
void StoryQuestManager::progressReachFunFightStage() {
    if (!isInSlot({REACH_BULLET_FIGHT_STAGE})) VexLogger::Error("Didn't found correct quest in storyQuestWinFights");

    // A fight level of 6 stores 5, which completes a goal of 5; at level 5 the amount is still 4.
    for (StoryQuest* quest : openQuests({REACH_BULLET_FIGHT_STAGE}))
        setProgress(*quest, funFightLevel() - 1);
}

// Works on the special quest alone; a story task of the same type in a slot doesn't advance.
void StoryQuestManager::progressSpecialQuestOfType(TaskType taskType) {
    addSpecialProgress(taskType, progressOneStep, "progressActivateManagerQuest");
}

// Adds the amount handed in, so several reports add up until the goal caps them.
void StoryQuestManager::progressSpecialQuestBossMoney(int bossMoney) {
    addSpecialProgress(SPECIAL_BUY_FOR_BOSS_MONEY, bossMoney, "progressSpecialQuestBossMoney");
}

} // namespace game
