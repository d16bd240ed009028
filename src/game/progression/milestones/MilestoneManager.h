#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/story/StoryQuestPersistency.h"

namespace game {

struct Milestone;

/// The panel of the milestones. It finds out which are reached each time it fills its rows, and pays each once.
class MilestoneManager : public PanelControllerBase {
public:
    /// Kept in the story file. `fulfilled` stays once it was reached; `displayed` means that it has been paid.
    static inline std::vector<QuestTask>& milestones = StoryQuestPersistency::mileStoneList;
    /// For a story file that has none yet.
    static void fillEmptyList();

    void OnExitButtonClicked() override;

private:
    void start() override;
    void addRow(std::size_t index, const Milestone& milestone);
    static void showProgress(engine::Object& row, const QuestTask& task);
    void CollectReward(std::size_t index, engine::Object& row) const;
    void OnIconButtonClicked(const Milestone& milestone) const;
    void showIfAllDone() const;
};

/// Shows and hides one panel, for two buttons of its scene.
class Achievments : public engine::Component {
public:
    static void describe(engine::Binding<Achievments>& bind);

    void openAchievementPanel() const { AchievementPanel->setActive(true); }
    void closeAchievementPanel() const { AchievementPanel->setActive(false); }

private:
    engine::Ref<engine::Object> AchievementPanel;
};

} // namespace game
