/*
 * Fills a panel with each city's cash and income and with sums over all businesses. Switching the
 * panel on loads the saves if none are held yet, then writes the texts; the city figures are asked
 * for at each showing, while the sums come from the saves that were kept. Each save is counted by
 * totalsOf, which works on its argument alone and can be used without a panel.
 */
#include "game/social/profile/StatisticsPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/idle/IdleManager.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/idle/state/BaseIdleProps.h"
#include "game/idle/state/ElevatorIdleProps.h"
#include "game/idle/state/FloorIdleProps.h"

namespace game {

namespace {

// Runs parallel to cities: the row at an index shows the city at the same index, so both must keep
// the same order.
constexpr std::array cityRows{"NewYorkCash", "ChicagoCash", "HollywoodCash", "LasVegasCash", "MiamiCash"};
constexpr std::string_view rows = "Content/Scroll View/Viewport/Content";
/// The elevator and the base each count one level more than they store, as floors do.
constexpr int levelsOfLiftAndBase = 2;
constexpr int elevatorWorkers = 1;

} // namespace

ENGINE_COMPONENT(StatisticsPanelController);

void StatisticsPanelController::describe(engine::Binding<StatisticsPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(switchStatisticsPanelState);
}

// Throws engine::JsonError when a part of the save cannot be read, which fillStatisticsPanel
// catches for each save.
StatisticsPanelController::Totals StatisticsPanelController::totalsOf(const SaveData& save) {
    const auto floors = engine::fromJson<std::vector<FloorIdleProps>>(save.savedHellIdles);
    const auto elevator = engine::fromJson<ElevatorIdleProps>(save.savedElevatorIdleProps);
    const auto base = engine::fromJson<BaseIdleProps>(save.savedBaseIdleProps);
    // The managers of the floors are saved in one list of their own, whereas the elevator and the
    // base carry theirs inside their records.
    const auto floorManagers = engine::fromJson<std::vector<ManagerObject>>(save.savedFloorIdleManagerList);

    // Starts with the elevator and the base, which count in each save. With stored levels 4 and 2
    // that makes 4 + 2 + 2 = 8 levels.
    Totals totals{.levels = elevator.idleLevel + base.idleLevel + levelsOfLiftAndBase,
                  .workers = IdleManager::getAmountOfBaseWorkers(base.idleLevel) + elevatorWorkers,
                  .managers = static_cast<int>(floorManagers.size() + elevator.IdleManagerList.size() +
                                               base.IdleManagerList.size())};
    for (const FloorIdleProps& floor : floors) {
        // The save lists locked floors too; they add neither levels nor workers.
        if (!floor.unlocked) continue;
        // Stored levels start at 0, so a floor saved at 9 adds 10.
        totals.levels += floor.idleLevel + 1;
        totals.workers += IdleManager::getAmountOfFloorWorkersForLevel(floor.idleLevel);
        ++totals.floors;
    }
    return totals;
}

void StatisticsPanelController::switchStatisticsPanelState() {
    panelActiveState = !panelActiveState;
    // The texts are filled before the panel becomes visible, and only when it is being opened.
    if (panelActiveState) startDialog();
    object().setActive(panelActiveState);
}

void StatisticsPanelController::startDialog() {
    loadAllSveDataNeeded();
    fillStatisticsPanel();
}

void StatisticsPanelController::loadAllSveDataNeeded() {
    // Saves that were read once are not read again. If none were found the map is still empty, and
    // the next showing looks once more.
    if (!allSaveDataNeeded.empty()) return;
    for (const std::string& sceneId : sceneOrderList()) {
        if (!isBusinessId(sceneId) || !GameManager::isSceneAvailable(sceneId)) continue;
        if (auto save = SaveLoadManager::getSaveDataForSceneId(sceneId)) allSaveDataNeeded[sceneId] = std::move(*save);
    }
}

void StatisticsPanelController::fillStatisticsPanel() {
    const engine::Object& content = child(rows);
    for (std::size_t city = 0; city < cityRows.size(); ++city) {
        const engine::Object& row = content.child(cityRows.at(city));
        row.get<engine::Text>("NetWorthNumberText").setText(GameManager::getCashMoney(cities.at(city)).ToString());
        row.get<engine::Text>("TotalIdleNumberText")
            .setText(IdleCashProgressController::getTotalIdleCashForLocation(cities.at(city)).ToString() + "/s");
    }
    Totals sum;
    for (const auto& [sceneId, save] : allSaveDataNeeded) {
        // The totals are complete before the sum is touched, so a save that fails halfway adds
        // nothing and the others still count.
        try {
            const Totals totals = totalsOf(save);
            sum.levels += totals.levels;
            sum.workers += totals.workers;
            sum.managers += totals.managers;
            sum.floors += totals.floors;
        } catch (const engine::JsonError& error) {
            VexLogger::Error("The save of " + sceneId + " cannot be counted: " + error.what());
        }
    }
    const engine::Object& general = content.child("GeneralCash");
    general.get<engine::Text>("LevelsRow/TotalLevelsNumberText").setText(std::to_string(sum.levels));
    general.get<engine::Text>("WorkersRow/TotalWorkersNumberText").setText(std::to_string(sum.workers));
    general.get<engine::Text>("ManagersRow/TotalManagersNumberText").setText(std::to_string(sum.managers));
    general.get<engine::Text>("FloorsRow/TotalFloorsNumberText").setText(std::to_string(sum.floors));
}

} // namespace game
