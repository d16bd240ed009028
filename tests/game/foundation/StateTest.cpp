/*
 * Checks the game's static state through its public calls: how amounts read, which city and scene
 * an id means, how cash, boss money and login days change, and what the event save and the news
 * button show. Many tests open a business scene or TestYard first, because the managers under test
 * work on the scene that is open. Tests about time shift or set the engine's clock and then call
 * the method that looks at it. Balances and saves outlive a scene change, and several tests depend
 * on that.
 */
#include "FoundationTest.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"
#include "game/foundation/util/Messenger.h"

#include <cfloat>
#include <cmath>

namespace game {
namespace {

using State = FoundationTest;
using engine::TimeSpan;

TEST(Amounts, ShowShort) {
    // Amounts from 1000 up get K, M, B and T, then two letters that count up once per factor of
    // 1000. 1e90 lies 25 steps above 1e15, so "aa" has become "az", and 1e93 rolls over to "ba".
    // The unit is chosen before rounding, which is why 999999 reads "1000K" and not "1M". Negative
    // amounts are not shortened at all.
    const std::vector<std::pair<double, std::string>> texts{
        {0.009, "0"},     {0.01, "0.01"}, {-12.346, "-12.35"},   {-5e6, "-5000000"},   {12.34, "12.3"},
        {999.95, "1000"}, {1000, "1K"},   {999999, "1000K"},     {1e6, "1M"},          {12345678, "12.35M"},
        {1e9, "1B"},      {1e12, "1T"},   {1e15, "1aa"},         {4.2e16, "42aa"},     {1e18, "1ab"},
        {1e90, "1az"},    {1e93, "1ba"},  {DBL_MAX, "179.77dt"}, {std::nan(""), "NaN"}};
    for (const auto& [amount, text] : texts)
        EXPECT_EQ(shortAmount(amount), text);
}

TEST_F(State, IdsMapToCitiesAndScenes) {
    EXPECT_EQ(locationOf("E4"), Location::Location4);
    EXPECT_EQ(locationOf("Event"), Location::EventLocation);
    // Ids without a city do not fail, not even the empty one: they fall back to Scene_A1, so the
    // caller still gets a scene name.
    for (const char* id : {"C1", "A6", "", "QuarterScene"}) {
        EXPECT_EQ(locationOf(id), Location::UnknownLocation);
        EXPECT_EQ(sceneNameOf(id), "Scene_A1");
    }
    EXPECT_EQ(sceneNameOf("Scene_Event"), "Scene_Event");
    // Comparing two booleans checks both directions: Event has no business name, and the other ids
    // in the list must have one.
    for (const std::string& id : sceneOrderList())
        EXPECT_EQ(businessName(id).empty(), id == "Event");
}

TEST_F(State, SceneIdFollowsTheBaseSceneAlone) {
    openBusiness("Scene_B3");
    // A scene created on top of the business must not change the id.
    engine::scenes().create("EventPackage");
    EXPECT_EQ(GameSceneManager::GetSceneId(), "B3");
    openBusiness("Scene_Event");
    SaveLoadManager::Save();
    open("TestYard");
    // The id outlives its scene: with TestYard open it still names the event, and by the full
    // scene name, unlike the short "B3".
    EXPECT_EQ(GameSceneManager::GetSceneId(), "Scene_Event");
}

TEST_F(State, PriceThatReadsLikeTheCashTakesAllOfIt) {
    open("TestYard");
    std::vector<double> told;
    // Added before the first change, so the list holds each balance told, in order. A refused
    // payment must leave no entry.
    Messenger::cashChanged.add(&scripts<GameManager>(), [&told](double cash) { told.push_back(cash); });

    GameManager::setCashMoney(Location::Location1, 1.2336e6);
    GameManager::removeCashMoney(1.24e6);
    // Cash of 1233600 and a price of 1234000 both read "1.23M", so the payment goes through and
    // leaves 0, not a negative balance. The 1.24e6 before it reads "1.24M" and is refused.
    GameManager::removeCashMoney(1.234e6);
    GameManager::addCashMoney(5);
    GameManager::removeCashMoneyInLocation(10, Location::Location2);
    EXPECT_EQ(told, (std::vector{1.2336e6, 0.0, 5.0, 15.0}));
    // Only the 5 that came in through addCashMoney counts as earned; the balance set at the start
    // does not.
    EXPECT_EQ(GameManager::getCashMoneyEarnedForLocation(Location::Location1).getValue(), 5);
}

TEST_F(State, PayingWhereNoCashIsShownLeavesTheLastBusinessesTextAlone) {
    openBusiness("Scene_A1");
    // Leaving the business takes its cash text away, so the payment has to change the balance
    // without writing to that text: 50 - 20 = 30.
    open("TestYard");
    GameManager::setCashMoney(Location::Location1, 50);
    GameManager::removeCashMoney(20);
    EXPECT_EQ(GameManager::getCashMoney().getValue(), 30);
}

TEST_F(State, BossMoneyRoundsToEvenAndCannotBeOverdrawn) {
    // Halves go to the even neighbour: 2.5 adds 2 and 3.5 adds 4, which makes 6. Rounding halves
    // up would give 7, and the removal of 7 below would no longer throw.
    GameManager::addBossMoney(2.5);
    GameManager::addBossMoney(3.5);
    EXPECT_EQ(GameManager::getBossMoney(), 6);
    EXPECT_THROW(GameManager::removeBossMoney(7, BossMoneyPurchase::FloorUnlock, false), std::logic_error);
    // The price is rounded as well: 6.4 becomes 6, exactly what is left.
    GameManager::removeBossMoney(6.4, BossMoneyPurchase::FloorUnlock, false);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
}

TEST_F(State, LoginDaysCountOncePerDayAndNotBackwards) {
    open("TestYard");
    // The shifts add up to 1, 25 and 26 hours, then go 70 days back. Landing on a different date
    // is not enough to count; the day has to be later than the last one counted.
    for (const auto& [hours, days] : {std::pair{1, 1}, {24, 2}, {1, 2}, {-24 * 70, 2}}) {
        engine::clock().shift(TimeSpan::fromHours(hours));
        GameManager::CheckIfNewDayStarted();
        EXPECT_EQ(GameManager::GetLoginDays(), days);
    }
}

TEST_F(State, LoginDayTurnsAtUtcMidnightWhateverTheZone) {
    open("TestYard");
    for (const char* zone : {"Pacific/Pago_Pago", "UTC", "Pacific/Kiritimati"}) {
        engine::clock().setZone(zone);
        // At 23:00 UTC it is noon in Pago Pago and 13:00 in Kiritimati, so the next hour and a
        // half crosses midnight in UTC but in neither of those zones. A count by local date would
        // stand still there. Each round starts from the day after the current one, so time only
        // moves forward.
        engine::clock().simulate(GameClock::utcNow().date().addDays(1).addHours(23));
        GameManager::CheckIfNewDayStarted();
        const int counted = GameManager::GetLoginDays();
        engine::clock().shift(TimeSpan::fromHours(1.5));
        GameManager::CheckIfNewDayStarted();
        EXPECT_EQ(GameManager::GetLoginDays(), counted + 1) << zone;
    }
}

TEST_F(State, OverflowingCashStopsProduction) {
    openBusiness("Scene_A1");
    EXPECT_TRUE(GameSceneManager::gameStarted);
    GameManager::addCashMoney(DBL_MAX);
    // This sum would be infinite. The balance stays at DBL_MAX instead, and frames have to run
    // before gameStarted is looked at.
    GameManager::addCashMoney(DBL_MAX);
    frames();
    EXPECT_FALSE(GameSceneManager::gameStarted);
    EXPECT_EQ(GameManager::getCashMoney().getValue(), DBL_MAX);
}

TEST_F(State, TwoBlockadeVideosWithinAnHourStartTheWait) {
    openBusiness("Scene_A1");
    auto& scene = scripts<GameSceneManager>();
    scene.resetBlockadeValues(-16);
    scene.unblockVideoWatched();
    // 4000 seconds is more than an hour after the previous video, so there is no wait; 3000
    // seconds is less and starts one of 1800.
    for (const auto& [gap, waitLeft] : {std::pair{4000, 0}, {3000, 1800}}) {
        engine::clock().shift(TimeSpan::fromSeconds(gap));
        scene.unblockVideoWatched();
        EXPECT_EQ(scene.getBlockadeVideoWaitTime(), waitLeft);
    }
    scene.progressBlockadeNumber();

    openBusiness("Scene_A1");
    EXPECT_TRUE(scripts<GameSceneManager>().isBlockadeActive(-16));
    // Three videos at 1800 seconds each, plus the 7000 seconds that both gaps took, make 12400.
    // The script is fetched anew because the earlier reference belongs to the scene that was open
    // before.
    EXPECT_NEAR(scripts<GameSceneManager>().getBlockadeTime(), 7000 + 3 * 1800, 1);
}

TEST_F(State, ASuperManagerTakenBackLeavesTheClosedEventsUnit) {
    // Written again before each case, so that each one starts with all four managers assigned.
    const auto withManagers = [] {
        SaveData save;
        save.savedHellIdles =
            engine::Json::parse(R"([{"superManagerIndex":2,"idleName":"Top"},{"superManagerIndex":3}])");
        save.savedElevatorIdleProps = engine::Json::parse(R"({"superManagerIndex":4})");
        save.savedBaseIdleProps = engine::Json::parse(R"({"superManagerIndex":5})");
        SaveLoadManager::saveSpecificScene(eventSceneId, save);
    };
    const auto managers = [] {
        const SaveData save = SaveLoadManager::getSaveDataForSceneId(eventSceneId).value();
        return std::vector{save.savedHellIdles.at(0).at("superManagerIndex").asInt(),
                           save.savedHellIdles.at(1).at("superManagerIndex").asInt(),
                           save.savedElevatorIdleProps.at("superManagerIndex").asInt(),
                           save.savedBaseIdleProps.at("superManagerIndex").asInt()};
    };
    // A cleared unit holds -1. Type 1 clears the first entry of savedHellIdles and leaves the
    // second alone, 2 clears the elevator and 3 the base; 9 ends up at the elevator like 2.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {1, {-1, 3, 4, 5}}, {2, {2, 3, -1, 5}}, {3, {2, 3, 4, -1}}, {9, {2, 3, -1, 5}}};
    for (const auto& [type, expected] : cases) {
        withManagers();
        GameManager::unassignSuperManagerInEventSceneforIdleType(static_cast<IdleType>(type));
        EXPECT_EQ(managers(), expected) << type;
    }
    EXPECT_EQ(SaveLoadManager::getSaveDataForSceneId(eventSceneId)->savedHellIdles.at(0).at("idleName").text(), "Top");
}

TEST_F(State, TheNewsButtonLightsUpWhileTheServerHasUnseenMessages) {
    loadXml(R"(<Object name="NewsButton"><Object name="FeatureObject"><Object name="Active"/><Object name="Locked"/>
               </Object></Object>)");
    const engine::Object& active = engine::getObject("NewsButton/FeatureObject/Active");
    const engine::Object& locked = engine::getObject("NewsButton/FeatureObject/Locked");
    GameManager::numberOfNewsfeedMessageSaved = 3;
    // 5 on the server against 3 saved means news, and the 5 is remembered. 3 against 3 means none,
    // and the remembered 5 must not drop.
    for (const auto& [onServer, hasNews, remembered] : {std::tuple{5, true, 5}, {3, false, 5}}) {
        GameManager::setNewsFeedAnimationObjectsState(onServer);
        EXPECT_EQ(active.isActive(), hasNews) << onServer;
        EXPECT_EQ(locked.isActive(), !hasNews) << onServer;
        EXPECT_EQ(GameManager::numberOfNewsfeedMessageServer, remembered) << onServer;
    }
}

TEST_F(State, CitiesShareTheirBusinessesPictures) {
    openBusiness("Scene_D4");
    const auto& scene = scripts<GameSceneManager>();
    // Scene_D4 takes its pictures from D1, the event from G1. The car comes from B2 even here, and
    // a folder given as second argument replaces the usual one.
    EXPECT_EQ(scene.GetSceneElementPath("Door"), "SceneElements_D1/Doors");
    EXPECT_EQ(scene.GetSceneElementPath("Door", "", "Scene_Event"), "SceneElements_G1/Doors");
    EXPECT_EQ(scene.GetSceneElementPath("GetAwayCar"), "SceneElements_B2/Cars");
    EXPECT_EQ(scene.GetSceneElementPath("GetAwayCar", "X"), "SceneElements_B2/X");
    EXPECT_EQ(scene.GetSceneElementPath("Cards"), "SceneElements_D1");
}

} // namespace
} // namespace game
