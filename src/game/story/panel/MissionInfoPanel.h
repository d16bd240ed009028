#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class QuestBox;
class StoryQuestPanelController;

/// The details of the quest in a box. Its button collects the reward, or leads to where the task is done.
class MissionInfoPanel : public PanelControllerBase {
public:
    static void describe(engine::Binding<MissionInfoPanel>& bind);

    void openOutOf(const QuestBox& origin);
    void show(QuestBox& questBox);
    void refresh();
    void OnExitButtonClicked() override;

private:
    void start() override;
    void onGoToClicked();
    StoryQuestPanelController& questPanel() const;

    engine::Ref<QuestBox> box;
};

} // namespace game
