/*
 * Runs the cycle of raid, defence and boost for the open business. Each update takes one of four
 * paths: run down a boost, watch a raid, count towards the next one, or clear leftover blockades.
 * A raid strikes the part that getLowestProductionPart picks, and going to the fight lifts the
 * blockade and leaves the scene. The raided part stays in shared state, so that start can boost it
 * after a won fight.
 */
#include "game/fight/raids/CapoAttackController.h"

#include "engine/base/EnumNames.h"
#include "game/fight/FightManager.h"
#include "game/fight/raids/FloorAttack_FX.h"
#include "game/fight/raids/FloorBoost_FX.h"
#include "game/fight/raids/RaidPlaces.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/units/ElevatorController.h"
#include "game/idle/units/MoneyTransportController.h"
#include "game/progression/don/DonPanelController.h"
#include "game/story/StoryQuestManager.h"

namespace game {
namespace {

// Only feeds the gang's countdown. The blockade ends by blockadeSeconds, so with 45 the countdown
// still has about 15 to go.
constexpr float countdownSeconds = 60;
/// With that many loads waiting for a part, it is the one that hurts most.
constexpr double backlogInLoads = 100;
constexpr double leastFloorShareForBaseRaid = 0.65;

IdleManager& business() {
    return *IdleManager::current();
}

int unlockedFloors() {
    return business().floorStack().getNumUnlockedFloors();
}

CapoAttackController::Production measureProduction() {
    return {.floorRate = business().currentFloorIdleCash,
            .elevatorRate = business().currentElevatorIdleCash,
            .baseRate = business().currentBaseIdleCash,
            .moneyAtEntrance = business().baseIdle._skyScraperEntranceMoney,
            .baseCapacity = business().transport().getCurrentIdleCapacity(),
            .moneyInBuckets = business().floorStack().getMoneyOfAllBuckets(),
            .elevatorCapacity = business().elevator().getCurrentIdleCapacity()};
}

void liftBlockades() {
    for (const IdleType part : {IdleType::Floor, IdleType::Elevator, IdleType::Base})
        CapoAttackController::blockadeFlag(part) = false;
}

} // namespace

ENGINE_COMPONENT(CapoAttackController);

void CapoAttackController::describe(engine::Binding<CapoAttackController>& bind) {
    ENGINE_BIND(secondsBetweenAttacks, bonusDuration, blockadeSeconds, onFightButtonClicked);
}

bool& CapoAttackController::blockadeFlag(IdleType part) {
    if (part == IdleType::Floor) return floorBlockadeActive;
    return part == IdleType::Elevator ? elevatorBlockadeActive : baseCarBlockadeActive;
}

bool& CapoAttackController::boostFlag(IdleType part) {
    if (part == IdleType::Floor) return floorBoostActive;
    return part == IdleType::Elevator ? elevatorBoostActive : baseCarBoostActive;
}

bool CapoAttackController::isAnyBoostActive() {
    return (floorBoostActive || elevatorBoostActive || baseCarBoostActive) &&
           scenedId == GameSceneManager::GetSceneId();
}

void CapoAttackController::start() {
    DonPanelController::donBonusSceneOpened = false;
    if (!FightManager::wonAttackFight) return;

    // Ties the boost to this business: in another one isAnyBoostActive is false and bonusTime
    // stands still.
    scenedId = GameSceneManager::GetSceneId();
    boostFlag(currentIdleType) = true;
    RaidPlaces::toggleBoost(currentIdleType, std::max(unlockedFloors() - 1, 0));
    resetFightVariables();
}

void CapoAttackController::update() {
    if (isAnyBoostActive()) {
        handleProductionBoostDurations();
    } else if (raidStart) {
        // While the fast-forward boost runs, a raid isn't timed out. Nor does one begin below,
        // though time goes on counting, so an overdue raid comes as soon as that boost is over.
        if (CheckTime() && !business().isFastFowardBoostActive()) resetFightVariables();
    } else if (mayBeRaided()) {
        time += engine::clock().deltaTime();
        if (time >= secondsBetweenAttacks && !business().isFastFowardBoostActive())
            InitAttack(getLowestProductionPart(measureProduction()));
    } else {
        // A raid left behind in another business would block this one, where no raid comes to end it.
        liftBlockades();
    }
}

bool CapoAttackController::mayBeRaided() const {
    return StoryQuestManager::chapterCounter > 0 && FightLevelManager::IsFirstFightWon() && unlockedFloors() > 1;
}

bool CapoAttackController::CheckTime() const {
    return GameClock::since(raidStart.value()).totalSeconds() > blockadeSeconds;
}

IdleType CapoAttackController::getLowestProductionPart(const Production& production) {
    // Backlogs are judged before rates: with a base capacity of 50, more than 5000 at the entrance
    // sends the gang to the base.
    if (production.moneyAtEntrance > backlogInLoads * production.baseCapacity) return IdleType::Base;
    if (production.moneyInBuckets > backlogInLoads * production.elevatorCapacity) return IdleType::Elevator;

    const bool elevatorLeads = production.elevatorRate > std::max(production.baseRate, production.floorRate);
    // The zero test avoids a division by zero. With floor 70, elevator 120 and base 100 the share
    // is 0.7 and the base is raided; with floor 60 it is 0.6 and a floor is raided.
    const bool floorsKeepUp =
        production.baseRate == 0 || production.floorRate / production.baseRate >= leastFloorShareForBaseRaid;
    return elevatorLeads && floorsKeepUp ? IdleType::Base : IdleType::Floor;
}

void CapoAttackController::InitAttack(IdleType part) {
    // Outlives the raid: start reads it after the fight to know which part to boost.
    currentIdleType = part;
    floorToBlock = part == IdleType::Floor ? unlockedFloors() - 1 : 0;
    blockadeFlag(part) = true;
    raidStart = GameClock::utcNow();

    attackGO = RaidPlaces::spawnRaid(part, floorToBlock);
    attackGO->InitAttack(countdownSeconds, 1);
    onTap(this, attackGO->get<engine::Button>("Button"), &CapoAttackController::onDefendButtonClicked);
}

void CapoAttackController::onDefendButtonClicked() {
    const engine::Object& panel = engine::instantiate("StartFightPanelAttack", engine::getObject("Game_UI"));
    onTap(this, panel.get<engine::Button>("Defend"), &CapoAttackController::onFightButtonClicked);
}

void CapoAttackController::onFightButtonClicked() {
    // No scene can be switched to now, and the next visit to the hub would turn into this defence.
    if (SceneChangeManager::waitingForStorySceneToLoad) return;

    // At zero, the gang's next update triggers its departure.
    if (attackGO) attackGO->remainingAttackTime = 0;
    attackFight = true;
    resetFightVariables();
    SceneChangeManager::LoadScene("FightSystemScene");
}

// Leaves currentIdleType and the boost flags alone. start relies on that, as it raises the boost
// before it calls this.
void CapoAttackController::resetFightVariables() {
    liftBlockades();
    raidStart.reset();
    time = 0;
    platform::preferences().setString("LastAttack", std::to_string(GameClock::utcNow().ticks()));
}

void CapoAttackController::handleProductionBoostDurations() {
    bonusTime += engine::clock().deltaTime();
    if (bonusTime < bonusDuration) return;

    bonusTime = 0;
    FightManager::wonAttackFight = false;
    // Some boost is active here, so with elevator and floor ruled out it is the base. A loaded
    // lift keeps its boost, and as bonusTime is back at 0, it is looked at again after another
    // bonusDuration.
    if (!elevatorBoostActive)
        endBoost(floorBoostActive ? IdleType::Floor : IdleType::Base);
    else if (business().elevatorIdle.totalMoneyInLift <= 0) // A boosted load would not fit into the plain lift.
        endBoost(IdleType::Elevator);
}

void CapoAttackController::endBoost(IdleType part) {
    // The flag drops at once, while the glow, if one is found, fades out by itself.
    boostFlag(part) = false;
    if (const auto glow = engine::findAny<FloorBoost_FX>()) glow->despawn = true;
}

} // namespace game
