/*
 * Keeps a business's saved state beside its scene units and drives both. Position i in HellIdles
 * and in floorUnits belongs to the same floor, whose index is -i - 1. onCreate collects the units,
 * InitializeIdles then builds one fresh state for each, and readSceneSave lays a save over these.
 * Once running, start puts the super managers' posts in order and computes the cash rate, and
 * update turns the boosts about once a second.
 */
#include "game/idle/IdleManager.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/flow/Worker.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/idle/values/BaseRules.h"
#include "game/idle/values/Bonuses.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/QuestReport.h"

namespace game {

ENGINE_COMPONENT(IdleManager);

void IdleManager::describe(engine::Binding<IdleManager>& bind) {
    ENGINE_BIND(floorController, elevatorUnit, transportUnit, fastForwardEffect, FastForwardButtonClicked);
}

void IdleManager::FastForwardButtonClicked() {
    // While one video request is still running, further clicks do nothing.
    if (!fastForwardVideoShown.isRunning()) fastForwardVideoShown = runUntilDestroyed(fastForwardByVideo());
}

engine::Routine IdleManager::fastForwardByVideo() {
    // Fast-forward starts only if the video's result is true; otherwise nothing changes.
    if (co_await watchVideo(fastForwardVideo())) fastForward.start();
}

void IdleManager::onCreate() {
    open = this;
    delivers = get<GameSceneManager>().isDeliverMode();
    for (const auto& floor : floorController->object().children()) {
        floorUnits.emplace_back(floor->get<FloorIdle>());
        // The size is read after the floor has been added, so the first child gets -1, the second
        // -2.
        floorUnits.back()->thisIdle = -static_cast<int>(floorUnits.size());
    }
}

void IdleManager::start() {
    // This comes before the rate, because it can empty posts, and a stage without a manager counts
    // as 0.
    reconcileSuperManagers();
    CalculateIdleCash();
}

void IdleManager::update() {
    // Unscaled time keeps the beat in real seconds, whatever the game's time scale is.
    updateTimer += engine::clock().unscaledDeltaTime();
    if (updateTimer < 1) return;

    // The remainder is dropped, so a beat lasts a second or slightly more. Nothing here may count
    // beats to measure time.
    updateTimer = 0;
    // The boosts turn first, so that the comparison below already sees one that has just run out.
    BoostManager::getInstance().BoostRunLoop();
    // The shown rate is only computed on demand, and a boost that began or ran out changes it.
    if (getTotalBoostsFactor(true, false) != boostsInRate) CalculateIdleCash();
    fastForward.update();
    // The effect is switched only here, so it can follow the boost by up to a beat.
    fastForwardEffect->setActive(isFastFowardBoostActive());
}

engine::Ref<FloorIdle> IdleManager::getFloorIdle(int thisIdle) const {
    // With five floors, -1 gives position 0 and -5 gives position 4, while 0 and -6 give an empty
    // reference.
    if (thisIdle >= 0 || -thisIdle > std::ssize(floorUnits)) return nullptr;
    return floorUnits[static_cast<std::size_t>(-thisIdle - 1)];
}

int IdleManager::calcNumUnlockerdFloors() const {
    return static_cast<int>(std::ranges::count_if(HellIdles, &FloorIdleProps::unlocked));
}

std::vector<engine::Ref<IdleBase>> IdleManager::openUnits() const {
    std::vector<engine::Ref<IdleBase>> units;
    for (const auto& floor : floorUnits) {
        if (floor->getIdleManagerIdle().unlocked) units.emplace_back(floor);
    }
    // The base and the elevator have no lock, so they are in the list even when no floor is.
    units.insert(units.end(), {transportUnit, elevatorUnit});
    return units;
}

void IdleManager::startEffectOf(ManagerObject& manager) {
    // A manager in another phase is left alone, so neither the sound nor the quest report can come
    // without an effect.
    if (manager.phase() != ManagerObject::Phase::Ready) return;

    manager.activateManager();
    playSound("buff");
    QuestReport::special(TaskType::SPECIAL_ACTIVATE_MANAGER_BOOST);
}

bool IdleManager::isAnyFloorManagerUsing(int index) const {
    return std::ranges::count(HellIdles, index, &FloorIdleProps::managerIndex) > 0;
}

// Works in two passes. The first goes through the open units and keeps a holder only if he too
// names this scene; otherwise the post is emptied. The second releases the managers who name this
// scene but were not found at a post. The order matters, since the second pass relies on the
// complete list of holders.
void IdleManager::reconcileSuperManagers() {
    const std::string sceneId = GameSceneManager::GetSceneId();
    // Holders are compared by address with the entries of availableSuperManagerList below, so that
    // list must not be rebuilt or grown between the two passes.
    std::vector<const SuperManagerObject*> posted;
    for (const auto& unit : openUnits()) {
        IdlePropsBaseClass& state = unit->getIdleManagerIdle();
        const SuperManagerObject* holder = state.getSuperManager();
        if (holder && holder->activeScene == sceneId)
            posted.push_back(holder);
        else
            state.superManagerIndex = IdlePropsBaseClass::noManager;
    }

    for (SuperManagerObject& manager : SuperManagerController::availableSuperManagerList) {
        if (manager.activeScene != sceneId || std::ranges::count(posted, &manager) > 0) continue;
        manager.release();
        // Saved after each release, so nothing is written when all is in order.
        SuperManagerController::saveToJSON();
    }
}

int IdleManager::getAmountOfBaseWorkers(int level) {
    return BaseRules().workers(level);
}

int IdleManager::getAmountOfFloorWorkersForLevel(int level) {
    constexpr std::array oneMoreFrom{10, 50, 100, 200, 400};
    // One worker, and one more for each threshold that the level has reached: level 9 gives 1,
    // level 10 gives 2, level 99 gives 3, and from 400 on it stays at 6.
    return 1 + static_cast<int>(std::ranges::upper_bound(oneMoreFrom, level) - oneMoreFrom.begin());
}

bool IdleManager::isAnyBoostActive() const {
    return isVideoBoostActive() || bonuses::isAnySceneSkillActive() || BoostManager::getInstance().isAnyBoostRuning();
}

void IdleManager::OnBoostButtonClicked() {
    // The connection is only checked while removeads is not set; with it the panel opens offline
    // too.
    if (!ShopItemsManager::removeads && !InternetConnectionHandler::isPlayerConnected())
        InternetConnectionHandler::activateNotConnectedPanel(engine::getObject("Game_UI"));
    else
        SceneChangeManager::LoadSceneAdditive("BoostScene");
}

void IdleManager::OnFastForwardBoostButtonClicked() {
    SceneChangeManager::LoadSceneAdditive("FastForwardBoostScene");
}

// Sets up a business as if it were new. It needs the units that onCreate has collected, and at
// least one floor, or at(0) throws.
void IdleManager::InitializeIdles() {
    HellIdles.clear();
    for (const auto& floor : floorUnits)
        HellIdles.emplace_back(floor->name());
    const bool isFirstBusiness = GameSceneManager::GetSceneId() == firstSceneId;
    // The top floor is open from the start, except in the first business, where the tutorial must
    // have reached step 9.
    HellIdles.at(0).unlocked = !isFirstBusiness || firstLessons::step() >= firstLessons::firstFloorOpen;

    // The manager list and the price are static and thus shared by all businesses, so what the
    // last one left has to go.
    FloorIdleProps::IdleManagerList.clear();
    FloorIdleProps::buyPrice = IdlePropsBaseClass::firstManagerPrice;
    elevatorIdle = {};
    baseIdle = {};
    // A level of -1 marks each floor's rate as not computed yet.
    floorRates.assign(HellIdles.size(), {});
    // The next request for the current rate has to compute it anew.
    lastIdleCash.reset();
}

/// A worker's hands are not saved, so what he has taken out of his bucket goes back into it.
std::vector<FloorIdleProps> IdleManager::floorsAsSaved() const {
    // The cash is added to a copy, so the running game keeps its buckets and the workers keep what
    // they hold. A bucket of 100 with workers holding 20 and 30 is saved as 150.
    std::vector<FloorIdleProps> floors = HellIdles;
    for (const auto& unit : floorUnits) {
        for (const auto& worker : unit->workers())
            floors.at(static_cast<std::size_t>(-unit->thisIdle - 1)).basketMoney += worker->moneyInHand();
    }
    return floors;
}

void IdleManager::writeSceneSave(SaveData& save) {
    save.savedHellIdles = engine::toJson(floorsAsSaved());
    save.savedElevatorIdleProps = engine::toJson(elevatorIdle);
    save.savedBaseIdleProps = engine::toJson(baseIdle);
    save.savedFloorIdleManagerList = engine::toJson(FloorIdleProps::IdleManagerList);
    save.savedFloorIdleBuyPrice = FloorIdleProps::buyPrice;
    save.savedBoostInfo = boostInfo;
    save.savedStartTimeTicksOfFastForwardBoost = fastForward.startTicks();
    save.savedCalculatedOfflineEarnings = OfflineManager::calculatedOfflineEarnings;
    save.savedOfflineTimeTicks = OfflineManager::offlineTime.ticks();
}

// Expects InitializeIdles to have run, because the floors are copied into the states it created
// and none are added here.
void IdleManager::readSceneSave(const SaveData& save) {
    const auto savedFloors = engine::fromJson<std::vector<FloorIdleProps>>(save.savedHellIdles);
    // The smaller count decides. A save with fewer floors leaves the others as new, and surplus
    // saved floors are ignored, so HellIdles keeps one state for each unit.
    std::ranges::copy_n(savedFloors.begin(), std::min(std::ssize(savedFloors), std::ssize(HellIdles)),
                        HellIdles.begin());
    engine::readJson(save.savedElevatorIdleProps, elevatorIdle);
    engine::readJson(save.savedBaseIdleProps, baseIdle);
    engine::readJson(save.savedFloorIdleManagerList, FloorIdleProps::IdleManagerList);
    FloorIdleProps::buyPrice = save.savedFloorIdleBuyPrice;
    boostInfo = save.savedBoostInfo;
    fastForward.setStartTicks(save.savedStartTimeTicksOfFastForwardBoost);
    OfflineManager::calculatedOfflineEarnings = save.savedCalculatedOfflineEarnings;
    OfflineManager::offlineTime = engine::TimeSpan(save.savedOfflineTimeTicks);
    OfflineManager::oldDateTime = engine::DateTime(save.savedDateTimeTicks, engine::DateTime::Kind::Utc);
}

void IdleManager::setSceneInfos(SceneInfo& sceneInfo) {
    get<GameSceneManager>().setSceneInfos(sceneInfo);
    sceneInfo.NumUnlockedFloors = calcNumUnlockerdFloors();
    // Computed now instead of taking the last known rate, so the scene's summary matches the state
    // at this moment.
    sceneInfo.IdleCash = CalculateIdleCash();
    sceneInfo.X2Boost = boostInfo;
}

void IdleManager::initFromSceneInfo(SceneInfo& sceneInfo) {
    get<GameSceneManager>().initFromSceneInfo(sceneInfo);
}

} // namespace game
