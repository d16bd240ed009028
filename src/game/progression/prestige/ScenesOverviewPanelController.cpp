/*
 * Builds one row for each listed business of the current city and sums up their cash rates for the
 * totals. A row shows the skill boost, the prestige factor and their product, beside a strip of
 * prestige steps. Its button closes this scene for the battle map and opens the business there.
 * The rows are made once in `startDialog` and show the values of that moment.
 */
#include "game/progression/prestige/ScenesOverviewPanelController.h"

#include "engine/base/Numbers.h"
#include "game/fightmodes/PlacePictures.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapCamera.h"
#include "game/progression/map/MapCityPrefab.h"
#include "game/progression/map/MapTopNavbarController.h"
#include "game/progression/prestige/Prestige.h"
#include "game/progression/skills/SkillTreeManager.h"

namespace game {

namespace {

/// Miami has no such skill.
double getTotalSkillTreeLocationBoost(Location city) {
    if (city > Location::Location4) return 1;
    // The skill items for the cities must follow one another in the order of `Location`. The city
    // with value 1 gets the New York item itself, the one with value 2 the item after it.
    const int item = static_cast<int>(SkillItemType::SceneIncomeNY__20__56_50) + static_cast<int>(city) - 1;
    return SkillTreeManager::getSkillFactor(static_cast<SkillItemType>(item));
}

} // namespace

ENGINE_COMPONENT(ScenesOverviewPanelController);

void ScenesOverviewPanelController::describe(engine::Binding<ScenesOverviewPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(reachedColor, reachedTextColor, aheadColor, aheadTextColor, OpenBattleMap);
}

double ScenesOverviewPanelController::getTotalSkills4BoostFactor(std::string_view sceneId) {
    // The three boosts multiply: 2 for the business, 1.5 for all businesses and 3 for the city
    // make 9.
    return SkillTreeManager::getSkillFactor(SkillItemType::Scene__40__82_50, sceneId) *
           SkillTreeManager::getSkillFactor(SkillItemType::AllScenesInAllLocations__20__56_50) *
           getTotalSkillTreeLocationBoost(locationOf(sceneId));
}

void ScenesOverviewPanelController::startDialog(CurrentSceneInfosState state) {
    IdleNumber cashRate;
    for (const std::string& sceneId : state.GetSceneOrderList()) {
        const SceneInfo* business = state.GetSceneInfo(sceneId);
        // A listed business without an info has nothing to show, and one from another city would
        // distort the sum, so both are left out before a row is made.
        if (!business || locationOf(sceneId) != state.getCurrentLocation()) continue;

        engine::Object& row = engine::instantiate("progression/OverviewRow", child("Scroll View/Viewport/PanelGrid"));
        row.setName(sceneId);
        row.get<engine::Text>("NameFrame/Name").setText(state.getSceneName(sceneId).value_or(""));
        fillRow(row, *business);
        // The rate is added as it stands. The factors in the row are for display and are not
        // multiplied in here.
        cashRate += business->IdleCash;
    }
    fillTotals(state.getCurrentLocation(), cashRate);
    // The skylines are children in city order, counted from 0, so the city with value 1 has child
    // 0. The check keeps places that are no city from being used as an index.
    if (isCity(state.getCurrentLocation()))
        child("Skylines").child(static_cast<int>(state.getCurrentLocation()) - 1).setActive(true);
}

void ScenesOverviewPanelController::fillRow(const engine::Object& row, const SceneInfo& business) {
    const std::string sceneId = business.SceneId;
    // Rounded before the product is taken, so that the total agrees with the boost shown beside
    // it. A boost of 1.256 becomes 1.26, and with a factor of 2 the total is 2.52, not 2.512.
    const double skills = engine::roundEven(getTotalSkills4BoostFactor(sceneId), 2);
    const auto territory = static_cast<double>(Prestige::factorAt(sceneId, business.PrestigeCounter));

    row.get<engine::Image>("SceneImage").setSprite(businessPicture(sceneId));
    row.get<engine::Text>("CashFrame/IdleCashValue").setText(cashRateText(business.IdleCash));
    row.get<engine::Text>("SkilltreePanel/ValueText").setText(engine::numberText(skills));
    row.get<engine::Text>("TerritoryPanel/ValueText").setText(shortAmount(territory));
    row.get<engine::Text>("TotalPanel/ValueText").setText("x" + shortAmount(territory * skills));
    fillSteps(row.child("PrestigePanel"), business);
    // The handler holds its own copy of the id, because it runs long after `business` has gone out
    // of reach.
    onTap(this, row.get<engine::Button>("PrestigeButton"), [this, sceneId] { onPrestigeButtonClicked(sceneId); });
}

void ScenesOverviewPanelController::fillSteps(const engine::Object& strip, const SceneInfo& business) const {
    for (int step = 0; step < strip.childCount(); ++step) {
        // Step 0 is the factor before any prestige, so it always counts as reached. A counter of 2
        // colors steps 0, 1 and 2. The number of steps comes from the strip's children, and
        // `factorAt` repeats its last factor if the list is shorter.
        const bool isReached = step <= business.PrestigeCounter;
        strip.child(step).get<engine::Image>("HexaImage").setColor(isReached ? reachedColor : aheadColor);
        auto& label = strip.child(step).get<engine::Text>("MulitplierText");
        label.setColor(isReached ? reachedTextColor : aheadTextColor);
        label.setText(fmt::format("x{}", Prestige::factorAt(business.SceneId, step)));
    }
}

void ScenesOverviewPanelController::fillTotals(Location city, IdleNumber cashRate) const {
    const engine::Object& totals = child("TotalsPanel");
    totals.get<engine::Text>("TotalIdleCashPanel/Value").setText(cashRateText(cashRate));
    totals.get<engine::Text>("TotalCashPanel/Value").setText(shortAmount(GameManager::getCashMoney(city)));
    totals.get<engine::Image>("TotalCashPanel/Icon").setSprite(CoinChanger::coinOf(city));
    totals.get<engine::Text>("TotalSuperCashPanel/Value").setText(std::to_string(GameManager::getBossMoney()));
}

void ScenesOverviewPanelController::onPrestigeButtonClicked(const std::string& sceneId) {
    if (SceneChangeManager::waitingForStorySceneToLoad) return;
    OpenBattleMap();
    // The map is made active first, and only then is the business opened on it. The id's own city
    // is used here, whereas `OpenBattleMap` goes by the activated location.
    MapCamera::city(locationOf(sceneId)).cityMap().OnLocationButtonClicked(sceneId, true);
}

void ScenesOverviewPanelController::OpenBattleMap() {
    MapCamera::city(CityMapController::ActivatedLocation).BattleMapActive(true);
    unloadScene();
}

} // namespace game
