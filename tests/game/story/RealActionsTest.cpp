/*
 * Plays the campaign's task types through the real screens instead of setting their progress.
 * ways() pairs a task with the taps that do it, and the fixture saves a rich campaign whose one
 * task is that of the test's parameter. The parameterized test then opens the details, plays the
 * steps, restarts and looks for the completed panel, so progress that never reached the save
 * fails. A separate test holds the table against the chapter dictionary.
 */
#include "StoryTest.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/IdleBase.h"

#include <set>

namespace game {
namespace {

using enum TaskType;

/// A task, and the play that does it, from the moment when its details are open.
struct Way {
    QuestTask task;
    /// One tap a line; anything with a blank in it is a command of its own.
    std::vector<std::string> steps;
    // Runs after the common set-up and before the save and the second opening of the business.
    // Null means that the way needs nothing more.
    void (*prepare)() = nullptr;
};

// The indicator of a floor task is the floor's negative number: task(UNLOCK_FLOOR, 1, -2) asks for
// floor -2.
QuestTask task(TaskType type, double goal = 1, int indicator = 0, const std::string& scene = "A1") {
    return {.amountNeeded = goal,
            .taskType = type,
            .specialIndicator = indicator,
            .scene = scene,
            .rewardType = QuestTask::QuestRewardType::Cash};
}

// The way of EARN_CASH closes the details and just waits, so the income has to come without a tap.
void staffAll() {
    for (const auto& unit : IdleManager::current()->openUnits())
        unit->hireManagerAndReturnIndex(0);
}

// Floors are keyed by negative numbers, so the loop unlocks -1 down to -5.
void openFiveFloors() {
    for (int floor = 1; floor <= 5; ++floor)
        IdleManager::current()->floorState(-floor).unlocked = true;
}

/// As the map does before it switches to the fight.
void askForPrestigeFight() {
    // Both are static and outlive the change of scene, so the way may enter by FightSystemButton
    // instead of the map.
    BattleMapPanelController::prestigeFight = true;
    FightManager::sceneId = "A1";
}

// One upgrade tap meets the goal of 2 for LEVEL_FLOOR, LEVEL_ELEVATOR and LEVEL_BASE, while
// SET_LEVELS needs two taps for its 2.
std::vector<Way> ways() {
    const std::string goTo = "GoToButton";
    const std::string close = "MissionInfoPanel/TopBar/ExitButton";
    const std::string arrive = "wait 5";
    const std::vector<std::string> levelUp{goTo, "UpgradeButton"};
    const std::vector<std::string> bulletFight{goTo,
                                               arrive,
                                               "FightPanel/FightButton",
                                               "StartFightPanel/Content/FightButton",
                                               "SquadCard[1]/Button",
                                               "StartButton",
                                               "until VictoryLoopPanel 200"};
    return {
        {task(EARN_CASH, 5), {close, "wait 30"}, staffAll},
        {task(LEVEL_FLOOR, 2, -1), levelUp},
        {task(LEVEL_ELEVATOR, 2), levelUp},
        {task(LEVEL_BASE, 2), levelUp},
        {task(SET_LEVELS, 2), {close, "Elevator/LevelButton", "UpgradeButton", "UpgradeButton"}},
        {task(UNLOCK_FLOOR, 1, -2), {goTo, "wait 1", "UnlockWithCashButton", "wait 3"}},
        {task(REMOVE_BLOCKADE, 1, 2),
         {goTo, "wait 2", "UnblockButton", "BlockadePackage/Content/Exit", "BossMoneyButton"},
         openFiveFloors},
        {task(HIRE_MANAGERS), {close, "ElevatorManager", "HireButton"}},
        {task(AUTOMATE_FLOOR, 1, -1), {goTo, "wait 1", R"(tap "Floor -1/Manager")", "wait 1", "HireButton"}},
        {task(AUTOMATE_ELEVATOR), {goTo, "ElevatorManager", "HireButton"}},
        {task(AUTOMATE_BASE), {goTo, "BaseManager", "HireButton"}},
        {task(UNLOCK_CAPO, 1, -99, ""),
         {goTo, arrive, "SafeInventoryButton", "RareSafe/BuyButton", "ButtonPanel/BuyButton", "until CollectButton"}},
        {task(EARN_BULLETS, 10, -99, ""),
         {goTo, arrive, "BulletGainPanel/CollectButton", "Panel/CollectButton"},
         [] { BulletManager::bulletsStored = 10; }},
        {task(WIN_FIGHTS, 1, -99, ""), bulletFight},
        {task(WIN_FUN_FIGHTS, 1, -99, ""), bulletFight},
        {task(REACH_BULLET_FIGHT_STAGE), bulletFight},
        {task(UPGRADE_LOCATION, 1, 1),
         {close, "FightSystemButton", arrive, "SquadCard[1]/Button", "StartButton", "until TerritoryWonPanel 200",
          "wait 1", "TerritoryWonPanel/CollectButton"},
         askForPrestigeFight},
    };
}

/// A rich player with one open floor and a capo whom nobody beats, whose only task is the way's.
class RealActions : public StoryTest, public testing::WithParamInterface<Way> {
protected:
    // The business is opened twice: first to have a running game whose floors and money can be
    // set, and last to build the screen from the finished set-up.
    RealActions() {
        openBusiness();
        beginChapter(3);
        becomeUnbeatable();
        IdleManager::current()->floorState(-1).unlocked = true;
        GameManager::setCashMoney(Location::Location1, 1e12);
        GameManager::setBossMoney(1000);

        if (GetParam().prepare) GetParam().prepare();
        // Replaces the tasks that beginChapter set, so that Task01 is sure to be the way's.
        putInSlots({GetParam().task});
        Quests::saveQuestsToJson();
        SaveLoadManager::Save();
        openBusiness();
    }
};

TEST_P(RealActions, TheGoToButtonLeadsToTheActionThatCompletesTheTask) {
    openDetails("Task01");
    // A task that was complete from the start would let the last check pass without any step
    // having worked.
    ASSERT_FALSE(isVisible("Task01/CompletedPanel"));
    // "UpgradeButton" becomes "tap UpgradeButton" and a wait of 0.6. A path with a blank, such as
    // "Floor -1/Manager", has to be written as a whole tap command in quotes.
    for (const std::string& step : GetParam().steps)
        play(engine::contains(step, " ") ? step : "tap " + step + "\nwait 0.6");

    restart();
    openBusiness();
    EXPECT_TRUE(isVisible("Task01/CompletedPanel"));
}

// The type's name becomes the test's name, and GoogleTest demands unique names, so a second way
// for the same type needs another naming.
INSTANTIATE_TEST_SUITE_P(EachType, RealActions, testing::ValuesIn(ways()),
                         [](const auto& info) { return engine::enumName(info.param.task.taskType); });

TEST(RealActionsTable, CoversEveryTypeThatAChapterSets) {
    std::set<TaskType> covered;
    for (const Way& way : ways())
        covered.insert(way.task.taskType);

    // The check runs one way: a type in the table that no chapter sets is no failure.
    for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
        for (const QuestTask& each : tasks)
            EXPECT_TRUE(covered.contains(each.taskType)) << engine::enumName(each.taskType);
    }
}

} // namespace
} // namespace game
