/*
 * Turns fixed tables of goals, text keys and rewards into the gallery's quest tasks, and shows the
 * current task of each type as an entry in a scroll list. The tasks are built on first request and
 * then shared by reference, so a change to a task stays for later callers. Step and progress come
 * from MiniGamePersistency: the step picks the task, the progress fills its bar. Collecting pays
 * the reward, writes the step, saves, and draws the same entry again from the stored values.
 */
#include "game/minigames/gallery/Quests.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/minigames/MiniGamePersistency.h"

namespace game {
namespace {

// One row per quest type. name, leading and trailing are keys for localize, while description goes
// into the task as it stands. amounts holds the goal of each step, and fill divides by it, so a
// goal must not be zero.
struct TypeTexts {
    TaskType type;
    std::string_view description;
    std::string_view name;
    std::string_view leading;
    std::string_view trailing;
    std::array<int, MiniGameQuestManager::steps> amounts;
};

// The rows must stand in the same order as MiniGameQuestManager::types: the lists are built by
// index from this table but looked up by index in types. Swapping two rows here alone would give
// both types the other's tasks.
constexpr std::array<TypeTexts, MiniGameQuestManager::questTaskTypes> typeTexts{{
    {TaskType::KillEnemies,
     "KillEnemies",
     "1279",
     "1285",
     "1305",
     {10, 50, 100, 1000, 2000, 5000, 10000, 20000, 50000}},
    {TaskType::FulfillStages, "FulfillStage", "1277", "1284", "1303", {5, 10, 25, 50, 75, 100, 125, 150, 200}},
    {TaskType::HealthPack, "HealthPack", "1278", "collect", "1304", {1, 5, 10, 25, 50, 100, 250, 500, 1000}},
    {TaskType::TimePack, "TimePack", "1280", "collect", "1306", {1, 5, 10, 25, 50, 100, 250, 500, 1000}},
    {TaskType::Revive, "Revive", "1275", "1282", "1302", {1, 3, 5, 10, 20, 30, 50, 100, 200}},
    {TaskType::ExtraSeconds, "ExtraSeconds", "1276", "1283", "1302", {1, 3, 5, 10, 20, 30, 50, 100, 200}},
    {TaskType::SpecialEffect, "SpecialEffect", "1281", "1286", "1307", {1, 3, 5, 10, 20, 30, 50, 100, 200}},
}};

// Indexed by step and shared by all types: step 2 of KillEnemies asks for 100 and pays 50.
constexpr std::array<int, MiniGameQuestManager::steps> rewards{10, 25, 50, 75, 100, 150, 200, 250, 500};
constexpr std::array<std::string_view, MiniGameQuestManager::steps> rankKeys{"1287", "1288", "1289", "1290", "1291",
                                                                             "1292", "1293", "1294", "1295"};

// Gives null for a type without a row; header and description then fall back to the plain enum
// name of the difficulty.
const TypeTexts* textsOf(TaskType type) {
    for (const TypeTexts& texts : typeTexts) {
        if (texts.type == type) return &texts;
    }
    return nullptr;
}

// Distance from Iron, used as an index into rankKeys and the background sprites. Iron + 3 gives 3;
// a level below Iron or nine and more above it gives 0, so the result stays within 0 to 8.
int rankOf(DifficultyLevel level) {
    const int rank = static_cast<int>(level) - static_cast<int>(DifficultyLevel::Iron);
    return rank >= 0 && rank < MiniGameQuestManager::steps ? rank : 0;
}

// The difficulty climbs by one with the step, so rankOf gives the step back. This relies on the
// levels from Iron upwards having consecutive values.
std::vector<QuestTask> buildTasks(const TypeTexts& texts) {
    std::vector<QuestTask> tasks;
    for (int step = 0; step < MiniGameQuestManager::steps; ++step) {
        tasks.push_back(
            {.amountNeeded = texts.amounts[static_cast<std::size_t>(step)],
             .description = std::string(texts.description),
             .difficultyLevel = static_cast<DifficultyLevel>(static_cast<int>(DifficultyLevel::Iron) + step),
             .taskType = texts.type,
             .scene = "AllScenes",
             .amount = static_cast<double>(rewards[static_cast<std::size_t>(step)]),
             .rewardType = QuestTask::QuestRewardType::Cash});
    }
    return tasks;
}

} // namespace

ENGINE_COMPONENT(MiniGameQuestPanelController);

std::vector<QuestTask>& MiniGameQuestManager::getTaskListBasedOnTaskType(TaskType type) {
    static auto& lists = engine::state<std::array<std::vector<QuestTask>, questTaskTypes>>();
    // The first list stands for all of them: they are filled together, and buildTasks never
    // returns an empty list.
    if (lists[0].empty()) {
        for (std::size_t index = 0; index < lists.size(); ++index)
            lists[index] = buildTasks(typeTexts[index]);
    }
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (types[index] == type) return lists[index];
    }
    return lists[0];
}

std::string MiniGameQuestPanelController::header(const QuestTask& task) {
    const TypeTexts* texts = textsOf(task.taskType);
    if (!texts) return std::string(engine::enumName(task.difficultyLevel)) + "-Destroyer";
    return localize(rankKeys[static_cast<std::size_t>(rankOf(task.difficultyLevel))]) + "-" + localize(texts->name);
}

std::string MiniGameQuestPanelController::description(const QuestTask& task) {
    const TypeTexts* texts = textsOf(task.taskType);
    if (!texts) return std::string(engine::enumName(task.difficultyLevel)) + "-Destroyer";
    return fmt::format("{} {} {}", localize(texts->leading), shortAmountInSentence(task.amountNeeded),
                       localize(texts->trailing));
}

void MiniGameQuestPanelController::describe(engine::Binding<MiniGameQuestPanelController>& bind) {
    ENGINE_BIND(questPrefab, backgroundSpriteList);
}

void MiniGameQuestPanelController::onEnable() {
    InstantiateQuestObjects();
}

void MiniGameQuestPanelController::InstantiateQuestObjects() {
    engine::Object& content = child("QuestPopupPanel/QuestScrollView/Viewport/Content");
    // The panel can be enabled repeatedly; without this check each time would append another set
    // of entries.
    if (content.childCount() >= MiniGameQuestManager::questTaskTypes) return;
    for (const TaskType type : MiniGameQuestManager::types) {
        engine::Object& entry = engine::instantiate(questPrefab, content);
        // The handler keeps only the entry and the type, not the task, because the current task
        // changes with each collected step.
        onTap(this, entry.get<engine::Button>("RewardPanel/RewardCompleted/CollectButton"),
              [this, &entry, type] { CollectReward(entry, type); });
        fill(entry, type);
    }
}

void MiniGameQuestPanelController::fill(engine::Object& entry, TaskType type) {
    auto& store = MiniGamePersistency::GetInstance();
    const int step = store.getQuestTaskQuestStep(type);
    const int counter = store.getQuestTaskProgress(type);
    std::vector<QuestTask>& tasks = MiniGameQuestManager::getTaskListBasedOnTaskType(type);
    // Once the ninth task is collected, the last one stays on show as done.
    const bool allCollected = step >= MiniGameQuestManager::steps;
    // The clamp keeps the index valid after the last task: step 9 shows task 8. The reference is
    // deliberate, since fulfilled and currentAmount are written back to the shared list.
    QuestTask& task = tasks.at(static_cast<std::size_t>(std::min(step, MiniGameQuestManager::steps - 1)));

    // Both reward panels are set anew each time, as the entry may still show the state of the task
    // just collected. With everything collected, both stay hidden.
    entry.child("RewardPanel/RewardCompleted").setActive(false);
    entry.child("RewardPanel/RewardNotCompleted").setActive(!allCollected);
    entry.get<engine::Text>("RewardPanel/RewardNotCompleted/RewardNumberText").setText(fmt::format("x{}", task.amount));
    entry.get<engine::Text>("HeaderText").setText(header(task));
    entry.get<engine::Text>("RewardText").setText(description(task));
    // A finished ladder shows a full bar whatever the counter says. Otherwise 30 of 50 fills 0.6,
    // and a counter beyond the goal is capped at 1 in the bar but not in the text.
    const double shown = allCollected ? static_cast<double>(task.amountNeeded) : counter;
    entry.get<engine::Text>("BarText").setText(IdleNumber(shown).ToString() + "/" + task.amountNeeded.ToString());
    entry.get<engine::Image>("BoostBar").setFillAmount(static_cast<float>(std::min(shown / task.amountNeeded, 1.0)));
    entry.get<engine::Text>("RankingPanel/Text").setText(task.amountNeeded.ToString());
    entry.get<engine::Image>("RankingPanel")
        .setSprite(backgroundSpriteList.at(static_cast<std::size_t>(rankOf(task.difficultyLevel))));
    if (allCollected) return;

    // Once set, fulfilled is not worked out again, so a task that reached its goal stays
    // collectable.
    if (!task.fulfilled) {
        task.currentAmount = counter;
        task.fulfilled = task.hasReachedGoal();
    }
    if (!task.fulfilled) return;
    entry.child("RewardPanel/RewardNotCompleted").setActive(false);
    entry.child("RewardPanel/RewardCompleted").setActive(true);
}

// The payout itself does not test fulfilled; the gate is the collect button, which lies under
// RewardCompleted and is shown by fill only for a fulfilled task.
void MiniGameQuestPanelController::CollectReward(engine::Object& entry, TaskType type) {
    auto& store = MiniGamePersistency::GetInstance();
    const int step = store.getQuestTaskQuestStep(type);
    // The step is read afresh at the tap; past the last task there is nothing to pay, and at()
    // below would throw.
    if (step >= MiniGameQuestManager::steps) return;
    const QuestTask& task = MiniGameQuestManager::getTaskListBasedOnTaskType(type).at(static_cast<std::size_t>(step));
    GameManager::addBossMoney(task.amount);
    store.setQuestTaskQuestStep(type, 1);
    // The step lies in the gallery's file, the money in the game save.
    SaveLoadManager::saveWithGame([&store] { store.saveToJSON(); });
    playSound("coin");
    // Must come after the step is written, since fill reads it from the store to choose the task
    // to show.
    fill(entry, type);
}

} // namespace game
