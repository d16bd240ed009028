/*
 * Pins down the figures and rules behind a business: values by level, unlock prices, the idle
 * rate, managers, power-ups and the texts for times. Some tests build rule objects such as
 * FloorRules by themselves and compare them with tables of cases; others change the running hub
 * and ask it for results. Where time matters, the clock is shifted without running frames, so a
 * test asks for the new state or calls the update itself. Within a test the rows often build on
 * the state left by the row before.
 */
#include "BusinessTest.h"
#include "engine/base/Log.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/idle/flow/MoneyHeap.h"
#include "game/idle/flow/MoneyTransferHandler.h"
#include "game/idle/managers/SuperManagerObject.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/idle/overview/Bottleneck.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/idle/values/BaseRules.h"
#include "game/idle/values/ElevatorRules.h"
#include "game/idle/values/FloorRules.h"

namespace game {
namespace {

using enum IdleTypeIds;
using engine::TimeSpan;

class IdleRules : public BusinessTest {
protected:
    // Moves the clock but runs no frames, so nothing that is updated by frame has happened
    // afterwards.
    static void pass(double seconds) { engine::clock().shift(TimeSpan::fromSeconds(seconds)); }
};

// Levels count from 0. The EARN_TIME row at level 24 is made of 24 steps: nineteen of 1.1, four of
// 1.08 and a last one of 2.16, which is 1.08 doubled. Pairs such as levels 80 and 81 or 8 and 9
// stand on both sides of a change.
TEST_F(IdleRules, AFloorsValuesFollowItsDepthItsLevelAndItsCity) {
    const struct {
        std::string scene;
        int floor;
        IdleTypeIds id;
        int level;
        double expected;
    } cases[] = {
        {"A1", 1, LEVEL_UP_COST, 0, 12},
        {"B1", 1, LEVEL_UP_COST, 0, 16},
        {"A2", 1, LEVEL_UP_COST, 0, 19.04},
        {"B1", 2, LEVEL_UP_COST, 0, 1600},
        {"B1", 2, LEVEL_UP_COST, 8, 1600 * 0.99 * std::pow(1.153717569, 8)},
        {"Scene_Event", 2, LEVEL_UP_COST, 0, 16 * 149 * 1.2},
        {"A1", 1, EARN_TIME, 24, 5 * std::pow(1.1, 19) * std::pow(1.08, 4) * 2.16},
        {"A1", 6, CAPACITY, 0, 20 * 50 * 1000 * 300},
        {"A1", 1, MOVE_TIME, 80, 2},
        {"A1", 1, MOVE_TIME, 81, 1.85},
        {"A1", 1, MOVE_TIME, 264, 1.5},
        {"A1", 1, AMOUNT_MONEY_MOVERS, 8, 1},
        {"A1", 1, AMOUNT_MONEY_MOVERS, 9, 2},
        {"A1", 1, AMOUNT_MONEY_MOVERS, 399, 6},
        {"A1", 1, UNLOCK_CASH, 0, 15},
        {"A5", 3, UNLOCK_CASH, 0, 45'000 * 15},
    };
    for (const auto& [scene, number, id, level, expected] : cases) {
        // The last argument is the prestige counter, which at 0 leaves the output unmultiplied.
        UnitValues values(std::make_unique<FloorRules>(number, scene), scene, 0);
        // Compares the ratio with 1, because the expected values run from 1 to 3e8 and no absolute
        // tolerance would suit them all.
        EXPECT_NEAR(values.at(id, level) / expected, 1, 1e-12) << scene << " floor " << number << " level " << level;
    }

    // The start value depends on the level as well: the second floor's 1600 at level 0 has become
    // 800 at level 400.
    const auto startCost = [](int number, int level) {
        return FloorRules(number, "B1").startValue(LEVEL_UP_COST, level);
    };
    EXPECT_DOUBLE_EQ(startCost(2, 400), 800);
    EXPECT_DOUBLE_EQ(startCost(13, 0) / startCost(12, 0), 55);
    // The step from floor 12 to 13 shrinks from 55 to 55 * 0.87 = 47.85 at level 100.
    EXPECT_DOUBLE_EQ(startCost(13, 100) / startCost(12, 100), 47.85);
}

TEST_F(IdleRules, PrestigeRaisesOutputButNeitherTimesNorPrices) {
    // Counter 1 makes 600 into 2400. Counter 9 gets the same 145 as 6, so the factor no longer
    // grows there.
    for (const auto& [counter, factor] : {std::pair{1, 4}, {6, 145}, {9, 145}}) {
        UnitValues lift(std::make_unique<ElevatorRules>(), "A1", counter);
        EXPECT_EQ(lift.at(CAPACITY, 0), 600 * factor);
        EXPECT_EQ(lift.at(MOVE_TIME, 0), 0.5);
        EXPECT_EQ(lift.at(LEVEL_UP_COST, 0), 720);
    }
}

TEST_F(IdleRules, TheCarriersGrowByTheirTables) {
    UnitValues lift(std::make_unique<ElevatorRules>(), "A1", 0);
    // Eight ordinary steps of 1.3307 and then a larger one on reaching level 9.
    EXPECT_NEAR(lift.at(CAPACITY, 9), 600 * std::pow(1.3307, 8) * 2.653, 1e-6);
    EXPECT_NEAR(lift.at(MOVE_TIME, 18), 0.5 + 9 * 0.03, 1e-12);
    // The lift's MOVE_TIME grows by addition, so a stretch of levels is checked as a difference
    // and not as a ratio.
    EXPECT_NEAR(lift.at(MOVE_TIME, 98) - lift.at(MOVE_TIME, 48), 0.4, 1e-12);
    // Dividing neighbouring levels leaves the factor of that single step.
    EXPECT_NEAR(lift.at(LOAD_SPEED, 1249) / lift.at(LOAD_SPEED, 1248), 2.122, 1e-12);

    UnitValues street(std::make_unique<BaseRules>(), "A1", 0);
    EXPECT_NEAR(street.at(LOAD_SPEED, 19), 129.75 * std::pow(1.3, 19) * 2, 1e-6);
    EXPECT_DOUBLE_EQ(street.at(MOVE_TIME, 699), 1.5);
    EXPECT_NEAR(street.at(CAPACITY, 2399) / street.at(CAPACITY, 2398), 1.25, 1e-12);
    // The tenth step already uses the next, slightly smaller factor.
    EXPECT_NEAR(street.at(LEVEL_UP_COST, 10), 720 * std::pow(1.1996, 9) * 1.1995, 1e-6);
}

TEST_F(IdleRules, BoostLevelsEndAtTheHighestLevel) {
    const FloorRules rules(1, "A1");
    // A boost level counts as reached on the level itself: 24 has 24 behind it and 49 ahead. At
    // 799 nothing lies ahead, so the range stays 699 to 799 and does not shrink to nothing.
    for (const auto& [level, last, next] :
         {std::array{0, 0, 9}, {24, 24, 49}, {48, 24, 49}, {699, 699, 799}, {799, 699, 799}}) {
        EXPECT_EQ(rules.lastBoostLevel(level), last);
        EXPECT_EQ(rules.nextBoostLevel(level), next);
    }
    EXPECT_EQ(ElevatorRules().nextBoostLevel(79), 149);
    EXPECT_EQ(BaseRules().nextBoostLevel(99), 199);
}

TEST_F(IdleRules, AFloorsBossMoneyPriceFollowsHowLongItsCashTakes) {
    const FloorRules rules(3, "A1");
    // Dividing the price by the seconds gives an income that needs just that long. At 20000
    // seconds the floor still costs 50, one second more makes it 74.
    for (const auto& [seconds, price] : {std::pair{20'000.0, 50}, {20'001, 74}, {270'000, 1000}, {3e6, 10'000}})
        EXPECT_EQ(rules.unlockBossMoney(rules.unlockCash() / seconds), price) << seconds;
    // Without any income the time has no end, and the highest price applies.
    EXPECT_EQ(rules.unlockBossMoney(0), 10'000);
}

TEST_F(IdleRules, BlockadesBusinessesAndCitiesHaveTheirPrices) {
    // Floors have negative indices, and a blockade stands before each further group of five: -6 to
    // -10 share number 1, but only -6 itself is blocked.
    for (const auto& [index, blocked, number] :
         {std::tuple{-1, false, 0}, {-5, false, 0}, {-6, true, 1}, {-10, false, 1}, {-11, true, 2}}) {
        EXPECT_EQ(IdleManager::FloorNeedsBlockade(index), blocked);
        EXPECT_EQ(IdleManager::getBlockadeNumber(index), number);
    }
    EXPECT_EQ(IdleManager::getBossMoneyNeededForUnblocking(-6), 60);
    // The cash price depends on the active business, so that is set first; the boss money above
    // does not need it here.
    GameManager::setActiveSceneId("B4");
    EXPECT_EQ(IdleManager::getCashMoneyNeededForUnblocking(-6), 1.2e9);

    std::string log;
    engine::log::setListener([&log](engine::log::Level, std::string_view line) { log.append(line).append("\n"); });
    // Floor -31 belongs to blockade 6, for which there is no price. The cash query returns 0
    // silently, so the log must still be empty before the next query writes to it.
    EXPECT_EQ(IdleManager::getCashMoneyNeededForUnblocking(-31), 0);
    EXPECT_TRUE(log.empty()) << log;
    EXPECT_EQ(IdleManager::getSecondsNeededForUnblocking(-31), 0);
    // Removed while the string it refers to still exists.
    engine::log::setListener({});
    EXPECT_NE(log.find("getBossMoneyNeededForUnblocking(Floor -31) : no value for blockage number 6 available!"),
              std::string::npos)
        << log;

    // Ids are case-sensitive: "b1" is unknown and costs 0, just like the first business.
    for (const auto& [id, price] : {std::pair{"A1", 0.0}, {"B1", 7.6e19}, {"E3", 6.45e30}, {"F5", 7.37e36}, {"b1", 0}})
        EXPECT_EQ(IdleManager::getSceneUnlockCosts(id), price) << id;
    EXPECT_EQ(IdleManager::getLocationUnlockCosts(Location::Location3), 1.59e38);
    // A city's price belongs to the city before it, and the first city has none before it.
    EXPECT_EQ(IdleManager::getLocationUnlockCostsLocation(Location::Location3), Location::Location2);
    EXPECT_EQ(IdleManager::getLocationUnlockCostsLocation(Location::Location1), Location::UnknownLocation);
}

TEST_F(IdleRules, TheRateIsAFifthOfTheSlowestStaffedStage) {
    floor(1).hireManagerAndReturnIndex(0);
    hub().transport().hireManagerAndReturnIndex(0);
    // The lift has no manager yet, so nothing is earned by itself, although the floor alone could
    // make 20 a second.
    EXPECT_EQ(hub().CalculateIdleCash(), 0);
    EXPECT_DOUBLE_EQ(hub().calculateIdleCashWithoutBoosts(), 20 * scale() / 6);

    hub().elevator().hireManagerAndReturnIndex(0);
    // With all three stages staffed, the floor's 20 a second is the least, against 225 for the
    // lift and about 239 for the street. A fifth of it is 4.
    EXPECT_DOUBLE_EQ(hub().CalculateIdleCash(), 20 * scale() / 6 / 5);
    EXPECT_DOUBLE_EQ(hub().currentElevatorIdleCash, 600 * scale() / (8 + 8));
    EXPECT_DOUBLE_EQ(hub().currentBaseIdleCash, 1030 * scale() / (2 * (5 + 1030 / 129.75)));

    hub().boostInfo.addBoostDurationAndStartBoost(60);
    EXPECT_DOUBLE_EQ(hub().CalculateIdleCash(), 2 * 20 * scale() / 6 / 5);
    EXPECT_EQ(hub().getTotalBoostsFactor(true, true), 2);
}

TEST_F(IdleRules, ARunningEffectChangesOnlyItsOwnValue) {
    using enum ManagerObject::Effect;
    // Each row gives the unit, the effect, its strength, the value looked at and the expected
    // ratio to the value before. MOVE_TIME falls to a quarter for floor and street but rises
    // fourfold for the lift. A price cut of 1 would make levels free, and leaves the price as it
    // was.
    const std::tuple<IdleBase&, ManagerObject::Effect, float, IdleTypeIds, double> cases[] = {
        {floor(1), EarnSpeedIncrease, 7, EARN_TIME, 7},
        {floor(1), EarnSpeedIncrease, 7, CAPACITY, 1},
        {floor(1), MoveSpeedIncrease, 4, MOVE_TIME, 0.25},
        {floor(1), UpgradeCostDecrease, 0.75f, LEVEL_UP_COST, 0.25},
        {floor(1), UpgradeCostDecrease, 1, LEVEL_UP_COST, 1},
        {hub().elevator(), MoveSpeedIncrease, 4, MOVE_TIME, 4},
        {hub().transport(), MoveSpeedIncrease, 4, MOVE_TIME, 0.25},
    };
    staffAll();
    for (const auto& [unit, effect, strength, id, change] : cases) {
        ManagerObject& manager = *unit.getIdleManagerIdle().getManager();
        manager.effectType = effect;
        manager.effectValue = strength;
        // Several rows share a unit, so the previous activation is cleared before the value
        // without an effect is read.
        manager.activationTimeTicks = 0;
        const double before = unit.getExpectedCurrentValue(id);
        manager.activateManager();
        EXPECT_DOUBLE_EQ(unit.getExpectedCurrentValue(id) / before, change);
    }
}

TEST_F(IdleRules, MaxBuysWhatTheCashCoversUpToTheNextBoostLevel) {
    FloorIdle& unit = floor(1);
    unit.setBuyAmount(IdleBase::maxAmount);
    // Without cash the amount is still 1. The extra 1 of money keeps rounding from spoiling the
    // price of three levels, and unlimited cash stops at 9, the first boost level.
    for (const auto& [money, amount] : {std::pair{0.0, 1}, {unit.getLevelUpCost(0, 3) + 1, 3}, {1e30, 9}}) {
        setCash(money);
        EXPECT_EQ(unit.getBuyAmount(), amount);
    }
    // The switch moves on from the maximum to a fixed amount of 5.
    unit.SwitchUpdate();
    EXPECT_EQ(unit.getBuyAmount(), 5);
}

TEST_F(IdleRules, AStoredOverrideReplacesAValueUntilItIsDeleted) {
    ValueOverrides{{{CAPACITY, 77}}}.makePersistent("Floor 1", true);
    floor(1).overrides.load("Floor 1", false);
    // The override holds at any level, here 30, in place of the computed value.
    EXPECT_EQ(floor(1).getIdleValue(CAPACITY, 30), 77);

    // Passing true deletes the stored values, so a fresh object then loads none.
    floor(1).overrides.load("Floor 1", true);
    ValueOverrides afterwards;
    afterwards.load("Floor 1", false);
    EXPECT_TRUE(afterwards.values.empty());
}

TEST_F(IdleRules, AManagerWorksThenRestsByTheWallClock) {
    ManagerObject manager;
    manager.effectTime = 120;
    manager.coolDownTime = 720;
    // A manager who was never activated reports his full rest.
    EXPECT_EQ(manager.getRemainingCoolingDownTime(), 720);

    manager.activateManager();
    pass(120);
    // The last second of the 120 still counts as work.
    EXPECT_TRUE(manager.isActive());
    pass(20);
    // 140 seconds after the start, 20 of the 720 seconds of rest are over.
    EXPECT_EQ(manager.getRemainingCoolingDownTime(), 700);
    // Brings the total to 841 seconds, just past 120 + 720.
    pass(701);
    EXPECT_EQ(manager.phase(), ManagerObject::Phase::Ready);
    EXPECT_EQ(manager.activationTimeTicks, 0);
}

TEST_F(IdleRules, SuperManagersCostAndGainByLevel) {
    SuperManagerObject rusty = SuperManagerObject::named("Rusty Kalnik");
    // Each row gives level, diamonds, passive effects and progress. Passive effects arrive at
    // levels 10, 30 and 50, and progress starts again at each: level 7 is 7/10, level 29 is 19/20.
    // At 50 nothing is left to buy.
    const std::tuple<int, int, std::size_t, double> cases[] = {
        {0, 5000, 0, 0},     {5, 600, 0, 0.5}, {7, 900, 0, 0.7},    {10, 200, 1, 0},
        {29, 3000, 1, 0.95}, {30, 400, 2, 0},  {49, 5000, 2, 0.95}, {50, 0, 3, 1}};
    for (const auto& [level, diamonds, passives, progress] : cases) {
        rusty.level = level;
        EXPECT_EQ(rusty.getDiamondsNeededForNextLevel(), diamonds) << level;
        EXPECT_EQ(rusty.getAvailablePassiveEffectForSuperManager().size(), passives) << level;
        EXPECT_DOUBLE_EQ(rusty.getProgressToNextPassiveEffect(), progress) << level;
    }
    // Measured at level 50, where the loop has left him.
    EXPECT_NEAR(rusty.getEffectValueAtLevel(), 20, 0.005);
}

TEST_F(IdleRules, PowerUpsOfOneFactorTakeTurnsAndOthersAddUp) {
    BoostManager& boosts = BoostManager::getInstance();
    boosts.addBoostToList({"double", 1, 2, 100});
    boosts.addBoostToList({"double", 1, 2, 100});
    boosts.addBoostToList({"fourfold", 1, 4, 50});
    // The two equal boosts share one entry with a larger amount.
    EXPECT_EQ(boosts.availableBoostsList.size(), 2);
    for (const char* name : {"double", "double", "fourfold", "unknown"})
        boosts.startBoostInList(name);
    EXPECT_TRUE(boosts.availableBoostsList.empty());

    // The seconds add up from row to row. At 0 the factors give 2 + 4 = 6, and at 51 the fourfold
    // one is over. At 101 the second double has taken over from the first, so the factor stays 2,
    // until both are spent at 202.
    for (const auto& [seconds, factor] : {std::pair{0, 6}, {51, 2}, {50, 2}, {99, 2}, {2, 1}}) {
        pass(seconds);
        // Called by hand, since no frames run here to end a boost and start the next.
        boosts.BoostRunLoop();
        EXPECT_EQ(boosts.getBoostsFactor(), factor);
    }
    EXPECT_FALSE(boosts.isAnyBoostRuning());
}

TEST_F(IdleRules, EachKindOfTimeHasItsText) {
    // The formats differ on purpose of their rows: a manager's time drops the half second of 59.5
    // and keeps an hour as 60m, while a blockade's time shows 3725.5 with its fraction.
    const std::pair<std::string, std::string> cases[] = {
        {ManagerObject::SecondsToTimeString(125), "2m05s"},
        {ManagerObject::SecondsToTimeString(59.5f), "59s"},
        {ManagerObject::SecondsToTimeString(3600), "60m00s"},
        {BoostInfo::getBoostInfoNameFromItemType(2, 1800), "30M2X"},
        {BoostInfo::getBoostInfoNameFromItemType(5, 7 * 86400), "7D5X"},
        {InstantCash::TimeSpanToString(5400), "1h:30m"},
        {InstantCash::TimeSpanToString(86400), "1d"},
        {InstantCash::TimeSpanToString(0), "0s"},
        {BlockadeController::TimeSpanToString(3725.5), "1h:02m:05.5s"},
        {BlockadeController::TimeSpanToString(90060), "1d:1h:01m"},
        {OfflineManager::CalculateWelcomeBackTimeLabel(TimeSpan::fromSeconds(3725)), "01h:02m:05s"},
        {OfflineManager::CalculateWelcomeBackTimeLabel(TimeSpan::fromSeconds(125)), "02m:05s"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(IdleRules, AnyMoneyShowsInAHeap) {
    // Five pictures include the empty one. Each quarter of the 100 begins a new picture, so 25
    // still shows the first and 30 the second, and 900 stays at the last.
    for (const auto& [money, picture] : {std::pair{0, 0U}, {10, 1}, {25, 1}, {30, 2}, {100, 4}, {900, 4}})
        EXPECT_EQ(MoneyHeap::fillLevel(money, 100, 5), picture) << money;
}

TEST_F(IdleRules, TheOverviewNamesTheSlowestStage) {
    // The stage with the least throughput is named, here the lift with 1. Against the next
    // slowest, 10, that is severe, while 3 is not.
    EXPECT_EQ(Bottleneck::find(10, 1, 100, false)->stage, IdleType::Elevator);
    EXPECT_TRUE(Bottleneck::find(10, 1, 100, false)->isSevere);
    EXPECT_FALSE(Bottleneck::find(10, 3, 100, false)->isSevere);
    EXPECT_EQ(Bottleneck::find(1, 10, 100, false)->hintKey, "1037");
    EXPECT_EQ(Bottleneck::find(1, 10, 100, true)->hintKey, "1040");
    // When the third figure is the least there is a result, but it names no stage; a tie for the
    // least, as below, gives no result at all.
    EXPECT_FALSE(Bottleneck::find(100, 100, 5, false)->stage);
    EXPECT_FALSE(Bottleneck::find(100, 5, 5, false));
}

TEST_F(IdleRules, ACitySumsItsBusinessesAndTheFurthestOneIsKnown) {
    staffAll();
    // Passing true creates the record for a business that was not opened. Its stored 100 is added
    // to what the current business earns.
    GameManager::getSceneInfo("A3", true)->IdleCash = 100;
    const double own = hub().CalculateIdleCash();
    EXPECT_EQ(IdleCashProgressController::getTotalIdleCashForLocation(Location::Location3), 100 + own);
    EXPECT_EQ(GameManager::getTotalIdleCashOfCurrentLocation(), 100 + own);
    EXPECT_EQ(GameManager::getIdleCashForSceneId(GameSceneManager::GetSceneId()), own);
    EXPECT_EQ(GameManager::getIdleCashForSceneId("B3"), 0);

    EXPECT_EQ(IdleCashProgressController::getLastUnlockedLocationInGame(), "A1");
    // Creating the records is enough for these businesses to count as unlocked.
    for (const char* id : {"B1", "D1", "E1", "F1"})
        GameManager::getSceneInfo(id, true);
    EXPECT_EQ(IdleCashProgressController::getLastUnlockedLocationInGame(), "F1");
}

TEST_F(IdleRules, ATransferKeepsWhatOthersAddAtAnyMoment) {
    // A second's transfer takes 60 frames, so the last of these falls between its final step and its end.
    for (const int addedAt : {1, 30, 59}) {
        IdleNumber bucket = 100;
        IdleNumber lift = 5;
        MoneyTransferHandler transfer;
        transfer.begin([&]() -> IdleNumber& { return bucket; }, [&]() -> IdleNumber& { return lift; }, 100, 101);
        for (int frame = 0; transfer.isRunning(); ++frame) {
            // Added while the transfer runs. Writing back a remainder computed at the start would
            // swallow these 20; taking only each step's share leaves 20 in the bucket and 105 in
            // the lift.
            if (frame == addedAt) bucket += 20;
            frames();
            transfer.advance();
        }
        EXPECT_NEAR(bucket, 20, 1e-9) << addedAt;
        EXPECT_NEAR(lift, 105, 1e-9) << addedAt;
    }
}

} // namespace
} // namespace game
