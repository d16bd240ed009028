#pragma once

#include "engine/core/Color.h"
#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/scenes/CurrentSceneInfosState.h"

namespace game {

/// Lists a city's open businesses with what they earn, and what the skills and their prestiges make of it.
class ScenesOverviewPanelController : public PanelControllerBase, public IStartDialog<CurrentSceneInfosState> {
public:
    static void describe(engine::Binding<ScenesOverviewPanelController>& bind);
    /// The business's own skills, times those for all businesses and those for its city.
    static double getTotalSkills4BoostFactor(std::string_view sceneId);

    void startDialog(CurrentSceneInfosState state) override;
    /// Leaves for the battle map, with that business's prestige panel open.
    void onPrestigeButtonClicked(const std::string& sceneId);
    void OpenBattleMap();

private:
    void fillRow(const engine::Object& row, const SceneInfo& business);
    void fillSteps(const engine::Object& strip, const SceneInfo& business) const;
    void fillTotals(Location city, IdleNumber cashRate) const;

    engine::Color reachedColor;
    engine::Color reachedTextColor;
    engine::Color aheadColor;
    engine::Color aheadTextColor;
};

} // namespace game
