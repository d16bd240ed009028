/*
 * Holds a fixed, ordered task list for each of four cities and hands out single tasks by index.
 * The small builders at the top all start from unlock and then change what differs, so a new field
 * set there reaches every kind of task. The component part is separate from the lists: on start it
 * loads two values from the preferences into its public fields.
 */
#include "game/story/extras/QuestTaskManager.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "platform/files/Preferences.h"

#include <algorithm>

namespace game {

ENGINE_COMPONENT(QuestTaskManager);

namespace {

// The base of every task here. The special indicator is the scene's index in sceneOrderList; a
// scene that is not in that list gets the list's size, since find then returns its end.
QuestTask unlock(const std::string& scene, DifficultyLevel difficulty = DifficultyLevel::NORMAL) {
    const std::vector<std::string>& order = sceneOrderList();
    return {.amountNeeded = 1,
            .description = "Unlock",
            .difficultyLevel = difficulty,
            .taskType = TaskType::UNLOCK_NEW_LOCATION,
            .specialIndicator = static_cast<int>(std::ranges::find(order, scene) - order.begin()),
            .scene = scene};
}

// Takes the first business of the next city, as "A2" in New York's list. Only the difficulty and
// the task type differ from a plain unlock; the description stays "Unlock".
QuestTask openCity(const std::string& firstScene) {
    QuestTask task = unlock(firstScene, DifficultyLevel::CHAMPION);
    task.taskType = TaskType::UNLOCK_NEW_CITY;
    return task;
}

// The amount needed is the prestige level to reach, so upgrade("B1", 3) asks for level 3. The
// indicator remains the index of the scene, as unlock set it.
QuestTask upgrade(const std::string& scene, int prestige) {
    QuestTask task = unlock(scene);
    task.amountNeeded = prestige;
    task.description = "UpgradeLocation";
    task.taskType = TaskType::UPGRADE_LOCATION;
    return task;
}

/// It names no business, so a list never runs out.
QuestTask lastTask() {
    QuestTask task = upgrade("F1", 4);
    // Replaces the index that upgrade worked out for the scene; the scene itself stays "F1".
    task.specialIndicator = 100;
    return task;
}

// The lists are built once, all four on the first call whichever city is asked for, and live until
// the program ends. That is why getStoryQuestTaskAtIndex can return a reference into them.
const std::vector<QuestTask>& tasksOf(Location location) {
    static const std::vector allQuestTasksForNewYork{
        unlock("B1", DifficultyLevel::BEGINNER),
        upgrade("A1", 1),
        unlock("D1"),
        upgrade("B1", 1),
        unlock("E1"),
        unlock("F1", DifficultyLevel::HARD),
        upgrade("D1", 1),
        openCity("A2"),
        upgrade("E1", 1),
        upgrade("A1", 2),
        upgrade("F1", 1),
        upgrade("B1", 2),
        upgrade("A1", 3),
        upgrade("E1", 2),
        upgrade("B1", 3),
        upgrade("A1", 4),
        upgrade("F1", 2),
        upgrade("D1", 3),
        upgrade("A1", 2),
        upgrade("B1", 4),
        upgrade("E1", 3),
        upgrade("F1", 3),
        upgrade("D1", 4),
        upgrade("B1", 4),
        upgrade("E1", 4),
        upgrade("F1", 4),
        upgrade("D1", 4),
        upgrade("E1", 4),
        upgrade("F1", 4),
        lastTask(),
    };
    // The order is the order of play by index: 0 unlocks B2, 6 opens the next city with A3, and 25
    // is the last task.
    static const std::vector allQuestTasksForChicago{
        unlock("B2"),     upgrade("A2", 1), unlock("D2"),
        upgrade("B2", 1), unlock("E2"),     unlock("F2", DifficultyLevel::HARD),
        openCity("A3"),   upgrade("D2", 1), upgrade("E2", 1),
        upgrade("A2", 2), upgrade("F2", 1), upgrade("B2", 2),
        upgrade("A2", 3), upgrade("D2", 2), upgrade("E2", 2),
        upgrade("B2", 3), upgrade("A2", 4), upgrade("F2", 2),
        upgrade("D2", 3), upgrade("E2", 3), upgrade("B2", 4),
        upgrade("F2", 3), upgrade("D2", 4), upgrade("E2", 4),
        upgrade("F2", 4), lastTask(),
    };
    static const std::vector allQuestTasksForHollywood{
        unlock("B3"),     upgrade("A3", 1), unlock("D3"),
        upgrade("B3", 1), unlock("E3"),     unlock("F3", DifficultyLevel::HARD),
        upgrade("D3", 1), upgrade("E3", 1), upgrade("A3", 2),
        upgrade("F3", 1), upgrade("B3", 2), upgrade("A3", 3),
        upgrade("D3", 2), upgrade("E3", 2), upgrade("B3", 3),
        upgrade("A3", 4), upgrade("F3", 2), upgrade("D3", 3),
        upgrade("E3", 3), upgrade("B3", 4), upgrade("F3", 3),
        upgrade("D3", 4), upgrade("E3", 4), upgrade("F3", 4),
        lastTask(),
    };
    static const std::vector allQuestTasksForLasVegas{
        unlock("B4"),     upgrade("A4", 1), unlock("D4"),
        upgrade("B4", 1), unlock("E4"),     unlock("F4", DifficultyLevel::HARD),
        upgrade("D4", 1), upgrade("E4", 1), upgrade("A4", 2),
        upgrade("F4", 1), upgrade("B4", 2), upgrade("A4", 3),
        upgrade("D4", 2), upgrade("E4", 2), upgrade("B4", 3),
        upgrade("A4", 4), upgrade("F4", 2), upgrade("D4", 3),
        upgrade("E4", 3), upgrade("B4", 4), upgrade("F4", 3),
        upgrade("D4", 4), upgrade("E4", 4), upgrade("F4", 4),
        lastTask(),
    };

    // An unknown location shares New York's list. A location without a case here throws, so a new
    // city needs both a list and a case.
    switch (location) {
    case Location::Location1:
    case Location::UnknownLocation: return allQuestTasksForNewYork;
    case Location::Location2: return allQuestTasksForChicago;
    case Location::Location3: return allQuestTasksForHollywood;
    case Location::Location4: return allQuestTasksForLasVegas;
    default: throw std::out_of_range("location");
    }
}

} // namespace

const QuestTask& QuestTaskManager::getStoryQuestTaskAtIndex(int index, Location location) {
    // A negative index becomes a huge one in the cast, so at() throws for it just as it does past
    // the end.
    return tasksOf(location).at(static_cast<std::size_t>(index));
}

void QuestTaskManager::start() {
    platform::Preferences& preferences = platform::preferences();
    // Writes the default on the first run, so that the key exists from then on.
    if (!preferences.hasKey("QuestChanged")) preferences.setString("QuestChanged", "0");
    countTime = preferences.getInt("CountTime") == 1;
    // The value is stored as text and read as a 64-bit number; text that does not parse counts as
    // 0.
    lastButtonClick = engine::parseInt64(preferences.getString("QuestChanged")).value_or(0);
}

} // namespace game
