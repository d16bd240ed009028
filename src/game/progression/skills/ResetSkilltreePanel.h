#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/progression/skills/SkillReset.h"

namespace game {

/// Lists the points spent in each city, and sells their return. The reset goes on after this panel has been hidden.
class ResetSkilltreePanel : public PanelControllerBase {
public:
    static void describe(engine::Binding<ResetSkilltreePanel>& bind);

    void open();
    /// What has been paid for is not lost when the tree closes.
    void finishReset();

private:
    void start() override;
    void onDestroy() override;
    void OpenConfirmPanelForSkillTreeInfo(std::optional<SkillColors> lane);
    void resetLane(std::optional<SkillColors> lane);
    engine::Routine runSteps();

    engine::Ref<engine::Object> allCitiesRow;
    /// In the order of the lanes.
    std::vector<engine::Ref<engine::Object>> cityRows;
    engine::Ref<engine::Object> confirmPanel;
    float deltaTime4Resets = 0.075f;

    SkillReset reset;
    engine::RoutineHandle steps;
};

} // namespace game
