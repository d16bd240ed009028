#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/foundation/saves/SaveData.h"

#include <map>

namespace game {

/// The whole business at a glance: each city's cash and income, and over all businesses the levels, workers, managers
/// and floors, as their saves last had them.
class StatisticsPanelController : public PanelControllerBase {
public:
    /// The totals over the businesses' saves.
    struct Totals {
        int levels = 0;
        int workers = 0;
        int managers = 0;
        int floors = 0;
    };

    static void describe(engine::Binding<StatisticsPanelController>& bind);
    static Totals totalsOf(const SaveData& save);

    void switchStatisticsPanelState();
    void startDialog();
    void OnExitButtonClicked() override { switchStatisticsPanelState(); }

private:
    void loadAllSveDataNeeded();
    void fillStatisticsPanel();

    bool panelActiveState = false;
    /// Read at the first showing, and kept.
    std::map<std::string, SaveData> allSaveDataNeeded;
};

} // namespace game
