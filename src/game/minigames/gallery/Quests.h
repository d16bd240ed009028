#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/story/QuestTask.h"

namespace game {

/// The gallery's own ladder of quests: nine tasks for each of seven counters.
class MiniGameQuestManager {
public:
    static constexpr int questTaskTypes = 7;
    static constexpr int steps = 9;
    static constexpr std::array<TaskType, questTaskTypes> types{
        TaskType::KillEnemies, TaskType::FulfillStages, TaskType::HealthPack,   TaskType::TimePack,
        TaskType::Revive,      TaskType::ExtraSeconds,  TaskType::SpecialEffect};

    /// Any type that is not one of the seven gives the kill tasks.
    static std::vector<QuestTask>& getTaskListBasedOnTaskType(TaskType type);
};

/// The quest panel of the gallery: each type's current task, its progress, and its reward to collect.
class MiniGameQuestPanelController : public engine::Component {
public:
    static void describe(engine::Binding<MiniGameQuestPanelController>& bind);

    void CollectReward(engine::Object& entry, TaskType type);
    static std::string header(const QuestTask& task);
    static std::string description(const QuestTask& task);

private:
    void onEnable() override;
    void InstantiateQuestObjects();
    void fill(engine::Object& entry, TaskType type);

    std::string questPrefab = "minigames/gallery/QuestEntry";
    std::vector<engine::Sprite> backgroundSpriteList;
};

} // namespace game
