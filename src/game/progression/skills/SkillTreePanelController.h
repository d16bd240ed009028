#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/progression/skills/SkillCard.h"

namespace game {

class MissingPointsPanel;
class ResetSkilltreePanel;

/// The skill tree: a lane of cards for each city, the points held above it, and the chosen card below.
class SkillTreePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SkillTreePanelController>& bind);

    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void addCard(const std::string& cardName, SkillColors lane);
    void updateSkillsInTree() const;
    void OnSkillButtonClicked(const std::string& cardName);
    void OnSelectedCardChanged() const;
    /// A lane's counter leads to where points are sold.
    static void OnSkillpointsButtonClicked();
    void OnButtonCostButtonClicked() const;
    void learnNextLevel() const;

    /// These two are in the order of the lanes.
    std::vector<engine::Ref<engine::Object>> lanes;
    std::vector<engine::Ref<engine::Object>> counters;
    engine::Ref<MissingPointsPanel> missingPoints;
    engine::Ref<ResetSkilltreePanel> resetPanel;
    engine::Ref<engine::Object> confirmUpgrade;

    std::vector<engine::Ref<SkillCard>> cards;
    std::string selected = "01Card01";
};

} // namespace game
