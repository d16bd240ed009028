#pragma once

#include "engine/core/Component.h"

namespace game {

/// A brief note of a finished task, with a button to the list of quests. It goes away by itself.
class QuestCompletedPanelController : public engine::Component {
public:
    static void describe(engine::Binding<QuestCompletedPanelController>& bind);

    void LoadQuestScene();

private:
    void onCreate() override;
};

} // namespace game
