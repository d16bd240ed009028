/*
 * Drives whole businesses through their own screens: a test sets cash, floors or managers
 * directly, taps widgets by their object path, and reads the result from wallets, game state and
 * shown text. EitherMode runs each of its tests once for D3 and once for B3, while Units holds
 * tests that run once. Both build on BusinessTest, whose hub() reaches the open business and whose
 * comeBackAfter() ends many tests, to check that a result outlasts leaving the game. Floors are
 * counted from 1 in floor(n) and in titles, but from -1 downwards in object paths and
 * floorState(-n).
 */
#include "BusinessTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PicturesNamed.h"
#include "engine/scenefile/Blueprints.h"
#include "engine/widgets/Button.h"
#include "game/foundation/saves/SaveData.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/vehicles/VehicleManager.h"
#include "game/shop/ShopItemsManager.h"
#include "support/Pages.h"

#include <gmock/gmock.h>
#include <set>

namespace game {
namespace {

using Effect = ManagerObject::Effect;

/// All of this is the same in both modes.
class EitherMode : public BusinessTest, public testing::WithParamInterface<std::string_view> {
protected:
    // The business is entered during construction, so a test body starts inside the one that its
    // parameter names.
    EitherMode() { enter(GetParam()); }

    void scrollToBottom() {
        tap("ScrollDown");
        play("wait 1.5");
    }

    /// Five floors open and the view at the bottom, where the blockade stands, with that much in the wallets.
    void atTheBlockade(double cash, double bossMoney) {
        // The wallets are filled after the floors open, so the test starts from exactly these
        // amounts whatever the opening does to them. Scrolling comes last because the buttons
        // tapped next stand at the bottom.
        unlockFloors(5);
        setCash(cash);
        GameManager::setBossMoney(bossMoney);
        scrollToBottom();
    }
};

INSTANTIATE_TEST_SUITE_P(Units, EitherMode, testing::Values("D3", "B3"));

// The levels add up from 1: one more gives 2, five more 7, ten more 17, and the maximum stops at
// 25, which is also where the floor has its second worker.
TEST_P(EitherMode, EachBuyAmountBuysItsLevels) {
    setCash(1e6);
    tap("Floor -1/LevelButton");
    for (const auto& [tab, level] : {std::pair{"Factor1", 2}, {"Factor5", 7}, {"Factor10", 17}, {"FactorMax", 25}}) {
        tap(tab);
        // The price depends on the chosen tab, so it is read after the tab is tapped and before
        // the purchase raises the level and with it the next price.
        const double left = cash() - floor(1).getLevelUpCost();
        tap("UpgradeButton");
        EXPECT_EQ(textAt("LevelPanel/Title"), "Floor 1 Level " + std::to_string(level));
        EXPECT_DOUBLE_EQ(cash(), left);
    }
    EXPECT_EQ(floor(1).workers().size(), 2);

    // With an empty wallet the tap must change nothing. The level is still 25 after the return,
    // and the choice of the maximum amount is kept as well.
    setCash(0);
    tap("UpgradeButton");
    EXPECT_TRUE(engine::getComponent<engine::Button>("UpgradeButton").looksGrey());
    comeBackAfter(1);
    EXPECT_EQ(textAt("Floor -1/LevelButton/Text"), "25");
    EXPECT_TRUE(floor(1).isMaxFactorBuyAmount());
}

// The cash tells the prices: two hires take 1000 down to 400, and the sale at half price brings it
// to 650. The manager sold therefore cost 500 and the one hired first 100.
TEST_P(EitherMode, AManagerIsHiredBoostedReplacedAndSold) {
    setCash(1000);
    tap("ElevatorManager");
    tap("HireButton");
    tap("HireButton");
    EXPECT_EQ(cash(), 400);
    EXPECT_EQ(hub().elevatorIdle.managerIndex, 0);

    // Hiring a second manager leaves the first assigned, at index 0. Only this tap moves the post
    // to index 1.
    tap("Content/ManagerPanel/AssignButton");
    EXPECT_EQ(hub().elevatorIdle.managerIndex, 1);
    tap("TitlePanel/ExitButton");

    // A reference, not a copy, so the two writes reach the manager in the business. Fixing his
    // effect by hand makes the expected capacity independent of what the hire gave him.
    ManagerObject& manager = *hub().elevatorIdle.getManager();
    manager.effectType = Effect::CapacityIncrease;
    manager.effectValue = 4;
    tap("ElevatorManager/Figure/EffectPanel");
    EXPECT_EQ(hub().elevator().getCurrentIdleCapacity(), 2400 * scale());

    tap("ElevatorManager");
    tap("AssignedManagerPanel/ManagerPanel/SellButton");
    tap("SellButton50Percent");
    EXPECT_EQ(cash(), 650);
    EXPECT_FALSE(hub().elevatorIdle.isStaffed());
}

// The second floor costs 3750 cash (4000 leaves 250), the third offers only a fight, and the
// fourth is bought for 10000 boss money (10001 leaves 1).
TEST_P(EitherMode, FloorsOpenForCashOrBossMoneyAndEveryOtherByAFight) {
    setCash(1);
    tap("UnlockWithCashButton");
    // Cash that falls short brings up a scene of its own, which must be closed again before the
    // button below can take the next tap.
    play("until-scene NotEnoughMoney\nback\nwait 0.5");

    setCash(4000);
    tap("UnlockWithCashButton");
    play("wait 2");
    EXPECT_EQ(cash(), 250);
    EXPECT_TRUE(isVisible("Floor -3/FloorLockedSymbol/UnlockPanel/UnlockButtonParent/UnlockWithFightButton"));
    EXPECT_FALSE(isVisible("UnlockWithCashButton"));

    // These preferences stand in for a won fight over floor 3, so that no fight has to be played.
    // They name the business they belong to.
    platform::preferences().setInt("FloorBlock", 3);
    platform::preferences().setInt("FloorBlockWon", 1);
    platform::preferences().setString("FloorBlockSceneName", GetParam());
    // Another business is entered first, to show that the win is not spent there: F3 keeps its
    // single floor, and the third floor opens only back in the business named.
    enter("F3");
    EXPECT_EQ(hub().calcNumUnlockerdFloors(), 1);
    enter(GetParam());
    EXPECT_EQ(hub().calcNumUnlockerdFloors(), 3);

    GameManager::setBossMoney(10'001);
    scrollToBottom();
    tap("UnlockWithSCButton");
    EXPECT_EQ(GameManager::getBossMoney(), 1);
    EXPECT_EQ(hub().calcNumUnlockerdFloors(), 4);
}

// The fourth floor opens while the business is on screen, so the scroll range has to grow during
// the visit. Were it fixed on entering, the fifth floor's fight button would stay out of reach of
// the tap.
TEST_P(EitherMode, TheViewReachesTheFloorThatComesNextDuringTheVisit) {
    unlockFloors(3);
    hub().floorStack().UnlockFloor();
    play("wait 2\nwheel 540 1000 -40\nwait 1");
    tap("Floor -5/FloorLockedSymbol/UnlockPanel/UnlockButtonParent/UnlockWithFightButton");
    EXPECT_TRUE(isVisible("FloorFightConfirmPanel"));
}

// The bribe costs 2.4e8, as 3e8 leaves 6e7. It only starts the wait: the cash button for the next
// floor appears after the rest of the wait is skipped for boss money.
TEST_P(EitherMode, ABlockadeIsBribedShortenedAndSkipped) {
    atTheBlockade(3e8, 100);
    EXPECT_FALSE(isVisible("UnlockWithCashButton"));

    tap("UnblockButton");
    EXPECT_EQ(cash(), 6e7);
    comeBackAfter(60);
    scrollToBottom();
    tap("VideoButton");
    watchVideo();
    // The price is read after both the absence and the video, and the same 29 must then be
    // charged, taking 100 down to 71.
    EXPECT_EQ(textAt("BossMoneyText"), "29");

    tap("BossMoneyButton");
    EXPECT_EQ(GameManager::getBossMoney(), 71);
    EXPECT_TRUE(isVisible("UnlockWithCashButton"));
    EXPECT_EQ(scripts<GameSceneManager>().blockadeNumber, 2);
}

// 2e8 lies below the bribe of 2.4e8 and 3e8 above it, so the two amounts show both states of the
// button.
TEST_P(EitherMode, ABribeThatTheCashDoesNotPayIsLockedAndASkipThatTheBossMoneyDoesNotPayLooksGrey) {
    atTheBlockade(2e8, 0);
    EXPECT_TRUE(looksGrey("UnblockButton"));
    tap("UnblockButton");
    EXPECT_FALSE(isVisible("NotEnoughMoneyPanel")) << "a bribe that the cash does not pay takes no tap";
    EXPECT_EQ(cash(), 2e8);

    setCash(3e8);
    // The button takes its new look while the game runs, not at the moment the wallet is set, so
    // some time has to pass before the check. The boss money below needs the same.
    wait(0.1);
    EXPECT_FALSE(looksGrey("UnblockButton"));
    tap("UnblockButton");
    comeBackAfter(60);
    scrollToBottom();
    EXPECT_TRUE(looksGrey("BossMoneyButton"));
    GameManager::setBossMoney(100);
    wait(0.1);
    EXPECT_FALSE(looksGrey("BossMoneyButton"));
}

// Tests that do not need to be repeated for both modes.
class Units : public BusinessTest {
protected:
    // The level is set on a local copy before that copy is handed over, so the shared definition
    // is not touched. Level 0 stands for a super manager who is known but not yet unlocked.
    static void grant(std::string_view name, int level) {
        SuperManagerObject manager = SuperManagerObject::named(name);
        manager.level = level;
        SuperManagerController::addNewSuperManager(manager);
    }
};

TEST_F(Units, TheStartViewBringsUpTheNextUnlockWhereTheStreetCanGiveWay) {
    // Three floors open. A tall screen has the room to show the fourth's buttons above the menu bar with the street's
    // buttons still below the quest panel; a short one has not, and keeps the street.
    for (const auto& [size, showsUnlock] : {std::pair{"1080x2340", true}, {"1080x1440", false}}) {
        // The size is set before the restart, so that the business is laid out for the new screen
        // from its first frame.
        windowSize = size;
        restart();
        enter(normalBusiness);
        unlockFloors(3);
        const engine::Rect buttons =
            engine::getObject("Floor -4/FloorLockedSymbol/UnlockPanel/UnlockButtonParent").worldRect();
        // Compared with a flag rather than simply expected, so the short screen must really fail
        // to show the buttons. The street's check below has to hold at both sizes.
        EXPECT_EQ(buttons.min.y >= engine::getObject("BottomNavBarPanel").worldRect().max.y, showsUnlock) << size;
        EXPECT_LE(engine::getObject("Entrance/LevelButton").worldRect().max.y,
                  engine::getObject("QuestTopPanel").worldRect().min.y)
            << size;
    }
}

// The round is floor 1, floor 2, base, elevator and floor 1 again, leaving out locked floors.
// Going back from floor 1 therefore wraps to the elevator.
TEST_F(Units, ThePopupWalksRoundTheOpenUnits) {
    unlockFloors(2);
    tap("Floor -1/LevelButton");
    for (const char* title : {"Floor 2 Level 1", "Base Level 1", "Elevator Level 1", "Floor 1 Level 1"}) {
        tap("NextButton");
        EXPECT_EQ(textAt("LevelPanel/Title"), title);
    }
    tap("PreviousButton");
    EXPECT_EQ(textAt("LevelPanel/Title"), "Elevator Level 1");
}

// Pictures are numbered from 0, so floor 1 shows whole_0 and floor 2 whole_1. The lambda looks the
// image up anew each time, as the panel changes its picture between the checks.
TEST_F(Units, TheLevelPanelPicturesEachFloorsOwnMachineWhole) {
    unlockFloors(2);
    const auto picture = [] { return engine::getObject("Portrait/LeImage").get<engine::Image>().sprite().address(); };
    tap("Floor -1/LevelButton");
    EXPECT_THAT(picture(), testing::EndsWith("/whole_0"));
    tap("NextButton");
    ASSERT_EQ(textAt("LevelPanel/Title"), "Floor 2 Level 1");
    EXPECT_THAT(picture(), testing::EndsWith("/whole_1"));
}

// The level panel opens over a business from its first minutes, and the super managers' list over a business later:
// each picture that they and their level-up effects name, shown at once or later, lies on a small page, so that
// opening them holds no whole page of the icons', the items' or the effects' folder: the level panel's rows' icons, its
// cards and clan coins, the list's diamonds of its counter and of the club's row, and the effect's arrows among them.
TEST_F(Units, EveryPictureOfTheLevelPanelAndTheSuperManagersListComesFromASmallPage) {
    const std::pair<const char*, std::vector<std::string>> panels[] = {
        {"LevelScene", {"icons/friends", "icons/cards", "icons/clanCoin", "effects/buffArrow"}},
        {"SuperManagerInventory", {"icons/diamond", "items/diamonds2", "effects/buffArrow"}},
    };
    for (const auto& [scene, someOfThem] : panels) {
        // Hidden parts are included because a picture that shows only later would load its page
        // just the same.
        const std::vector<std::string> named =
            engine::picturesNamedBy(*engine::service<engine::Blueprints>().scene(scene), engine::HiddenParts::Included);
        const std::set<std::string> pictures(named.begin(), named.end());
        // Guards the loop below, which would pass without checking anything if the list came back
        // empty.
        EXPECT_THAT(pictures, testing::IsSupersetOf(someOfThem)) << scene;
        // The folders' whole pages lie in the folders themselves, each small page in a folder of its own below them.
        for (const std::string& picture : pictures) {
            EXPECT_THAT(support::folderOfPage(picture), testing::Not(testing::AnyOf("icons", "items", "effects")))
                << scene << ": " << picture << " is drawn from " << support::pageOf(picture);
        }
    }
}

// Every floor is saved as open at level 7, then the last two are cut from the save. On loading,
// the list must be back at full length, with the last saved floor at level 7 and the two added
// ones locked at level 0.
TEST_F(Units, FloorsThatTheSaveDoesNotHoldStartAsNewOnesAndTheOthersAsSaved) {
    for (FloorIdleProps& props : hub().HellIdles) {
        props.unlocked = true;
        props.idleLevel = 7;
    }
    SaveLoadManager::Save();
    // As a save from before two floors were added to the business.
    const std::string sceneId(normalBusiness);
    // A copy of the stored data. Cutting it changes nothing until saveSpecificScene writes it
    // back.
    SaveData save = *SaveLoadManager::getSaveDataForSceneId(sceneId);
    auto saved = engine::fromJson<std::vector<FloorIdleProps>>(save.savedHellIdles);
    saved.resize(saved.size() - 2);
    save.savedHellIdles = engine::toJson(saved);
    SaveLoadManager::saveSpecificScene(sceneId, save);

    open(sceneNameOf(sceneId));
    play("wait 0.5");
    // Taken only after the business is opened again, so it refers to the list that the load
    // filled.
    const std::vector<FloorIdleProps>& floors = hub().HellIdles;
    ASSERT_EQ(floors.size(), saved.size() + 2);
    EXPECT_EQ(std::pair(floors[saved.size() - 1].unlocked, floors[saved.size() - 1].idleLevel), std::pair(true, 7));
    for (std::size_t added : {saved.size(), saved.size() + 1})
        EXPECT_EQ(std::pair(floors[added].unlocked, floors[added].idleLevel), std::pair(false, 0)) << added;
}

// Levels are stored from 0, so 798 is shown as 799. The first tap reaches 800, the highest, and
// the second must do nothing.
TEST_F(Units, TheLargestCashStillBuysAndTheHighestLevelDoesNot) {
    setCash(std::numeric_limits<double>::max());
    // Doubles near the maximum lie about 2e292 apart, so a plain sum with 1e300 would overflow to
    // infinity. The wallet has to stay at the maximum instead.
    GameManager::addCashMoney(1e300);
    hub().floorState(-1).idleLevel = 798;
    tap("Floor -1/LevelButton");
    tap("UpgradeButton");
    tap("UpgradeButton");
    EXPECT_EQ(floor(1).getIdleLevelStartingWith1(), 800);

    comeBackAfter(1);
    EXPECT_EQ(cash(), std::numeric_limits<double>::max());
}

// The amount covers the 3750 that the second floor costs in the tests above, so it is the pending
// scene and not a lack of cash that holds the purchase back.
TEST_F(Units, NothingIsChargedForAFloorWhileAStorySceneIsPending) {
    setCash(4000);
    SceneChangeManager::waitingForStorySceneToLoad = true;
    tap("UnlockWithCashButton");
    EXPECT_EQ(cash(), 4000);
}

// With five floors open the blockade stands before floor -6. Setting the clock back by 7200 must
// not end it, and the next step makes up for those 7200 and goes 3601 beyond the start.
TEST_F(Units, ABlockadeRunsOutWhileAwayButNotWhenTheClockGoesBack) {
    unlockFloors(5);
    scripts<GameSceneManager>().setNextBlockageStage();
    comeBackAfter(-7200);
    EXPECT_TRUE(scripts<GameSceneManager>().isBlockadeActive(-6));
    comeBackAfter(7200 + 3601);
    EXPECT_TRUE(scripts<GameSceneManager>().isBlockadeFinished(-6));
}

// One basher is added and one used, so the count ends at 0.
TEST_F(Units, ABasherEndsABlockade) {
    unlockFloors(5);
    ShopItemsManager::addBlockadeBasher(1);
    BlockadeController::GetInstance().onBlockadeBasherButtonClicked();
    EXPECT_FALSE(scripts<GameSceneManager>().isBlockadeActive(-6));
    EXPECT_EQ(ShopItemsManager::blockadeBashers, 0);
}

TEST_F(Units, ThePopupOpensTheWorkerCardsOfItsUnit) {
    tap("Entrance/LevelButton");
    tap("CardButton");
    play("until-scene ChestScene 5\nwait 0.5");
    EXPECT_EQ(textAt("Top Nav/Text"), "Base");
}

// Each manager gets a price of his own, 100, 200 or 300, which tells them apart afterwards.
// Selling the middle one would reveal a mix-up of indices: floors 1 and 3 must still find their
// own managers.
TEST_F(Units, ASaleByVideoPaysAllBackAndKeepsTheOtherFloorsManagers) {
    unlockFloors(3);
    for (const int number : {1, 2, 3})
        floor(number).hireManagerAndReturnIndex(100 * number);
    // Emptied after the hires, so the final 200 is the sale's full price and nothing else.
    setCash(0);
    tap("Floor -2/Manager");
    tap("AssignedManagerPanel/ManagerPanel/SellButton");
    tap("SellButton100Percent");
    watchVideo();

    EXPECT_EQ(cash(), 200);
    EXPECT_EQ(hub().floorState(-1).getManager()->priceOfManager, 100);
    EXPECT_FALSE(hub().floorState(-2).isStaffed());
    EXPECT_EQ(hub().floorState(-3).getManager()->priceOfManager, 300);
}

TEST_F(Units, TheOverviewStartsEveryReadyManager) {
    staffAll();
    tap("IdleOverviewButton");
    EXPECT_EQ(textAt("FloorEarningsPanel/Value"), "20/s");
    tap("ActivateButton");
    for (const auto& unit : hub().openUnits())
        EXPECT_TRUE(unit->getIdleManagerIdle().getManager()->isActive());

    for (const auto& [row, title] :
         {std::pair{"ElevatorEarningsPanel", "Elevator Level 1"}, {"BaseEarningsPanel", "Base Level 1"}}) {
        tap(std::string(row) + "/OpenButton");
        EXPECT_EQ(textAt("LevelPanel/Title"), title);
        // The panel is closed before the next turn, so that the next row's button can be tapped.
        tap("LevelPanel/ExitButton");
    }
}

// Nobody else is hired for the floor, so any income proves that the super manager counts as its
// staff. The elevator and the transport get ordinary managers at price 0.
TEST_F(Units, ASuperManagerAloneStaffsAFloorAndPrestigeFreesHim) {
    setChapter(12);
    grant("Rusty Kalnik", 30);
    hub().elevator().hireManagerAndReturnIndex(0);
    hub().transport().hireManagerAndReturnIndex(0);
    tap("Floor -1/Manager");
    tap("ManagerBoosts/SuperManager");
    tap("AssignButton");
    EXPECT_DOUBLE_EQ(hub().getCurrentIdleCash(), 20 * scale() / 6 / 5 * 1.25);
    // Half of the 2.4e8 that the bribe costs in the blockade test above.
    EXPECT_EQ(IdleManager::getCashMoneyNeededForUnblocking(-6), 1.2e8);

    comeBackAfter(1);
    EXPECT_TRUE(hub().floorState(-1).isStaffed());
    // The prestige is asked for by a preference and carried out on entering the business, which is
    // why the check follows enter().
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);
    enter();
    EXPECT_FALSE(SuperManagerController::findOwned("Rusty Kalnik")->isInUse);
}

// The event's super manager is added first, so he stands before Paddy Patrick in the list but not
// on the panel. An assignment that took the shown row for the list index would pick the wrong one.
TEST_F(Units, AnEventSuperManagerIsHiddenButKeepsHisPlaceInTheList) {
    setChapter(12);
    // Added twice on purpose: the count at the end must still be 1.
    for (int event = 0; event < 2; ++event)
        SuperManagerController::addSuperManagerForEvent();
    EXPECT_TRUE(SuperManagerController::isSuperManagerFromCurrentEventAlreadyUnlocked());
    grant("Paddy Patrick", 1);
    tap("ElevatorManager");
    tap("ManagerBoosts/SuperManager");
    tap("AssignButton");
    EXPECT_EQ(hub().elevatorIdle.getManager()->managerName, "Paddy Patrick");

    // On the assigned manager's own panel the same button releases him, which must clear both the
    // elevator's post and his mark of being in use.
    tap("AssignedManagerPanel/ManagerPanel/AssignButton");
    EXPECT_FALSE(hub().elevatorIdle.isStaffed());
    EXPECT_FALSE(SuperManagerController::findOwned("Paddy Patrick")->isInUse);
    EXPECT_EQ(std::ranges::count(SuperManagerController::availableSuperManagerList, "Tino Tuner",
                                 &SuperManagerObject::managerName),
              1);
}

// The 5200 diamonds pay for exactly two taps. The first unlocks him, from level 0 to 1, the second
// raises him to 2, and the third finds nothing left to spend.
TEST_F(Units, DiamondsAlwaysRaiseTheOwnedSuperManager) {
    setChapter(12);
    grant("Cigar Cigarros", 0);
    GameManager::setDiamonds(5200);
    tap("Floor -1/Manager");
    tap("ManagerBoosts/SuperManager");
    tap("HireSuperManagerPanel/HireButton");
    play("until-scene SuperManagerInventory\nwait 0.5");
    tap("NotOwnedSuperManagerPanel/Cigar Cigarros");
    tap("LevelSuperManagerPanel/LevelButton");
    // Only a level-up flashes; the unlock moves him to the hired list instead.
    const auto flash = [] {
        return engine::getObject("LevelSuperManagerPanel/Portrait/Window/Image/LevelUpEffect")
            .get<engine::Image>("ManagerImage_1")
            .sprite();
    };
    EXPECT_FALSE(flash());
    for (int taps = 0; taps < 2; ++taps)
        tap("LevelSuperManagerPanel/LevelButton");
    EXPECT_TRUE(flash());
    EXPECT_EQ(textAt("HiredCount/Text"), "Hired 1/6");
    // The diamonds pay for the unlock and one level: the last tap finds the button grey and locked.
    EXPECT_TRUE(looksGrey("LevelSuperManagerPanel/LevelButton"));
    EXPECT_FALSE(engine::getComponent<engine::Button>("LevelSuperManagerPanel/LevelButton").isInteractable());
    EXPECT_FALSE(engine::findObject("NotEnoughCash(Clone)")) << "a level that the diamonds do not pay takes no tap";

    comeBackAfter(1);
    EXPECT_EQ(GameManager::getDiamonds(), 0);
    // Unlocking must change the entry that is already there: a second entry for the same super
    // manager would make the size 2.
    ASSERT_EQ(SuperManagerController::availableSuperManagerList.size(), 1);
    EXPECT_EQ(SuperManagerController::findOwned("Cigar Cigarros")->level, 2);
}

TEST_F(Units, AVehicleIsUsedInABusinessUntilItsOwnCarIsChosen) {
    // Taken from the game's own list, so the test holds whichever vehicle comes first.
    const std::string name = VehicleManager::getAllVehicles().front().name;
    // The last argument adds the vehicle as already in use, so the test starts with something to
    // release.
    VehicleManager::addNewVehicleWithDefinedValues(name, 0, Vehicle::VehicleTypes::RacingCar, true);
    SceneChangeManager::LoadSceneAdditive("VehicleInventory");
    play("wait 0.5");
    tap("OwnedVehiclePanel/VehicleEntry");
    EXPECT_EQ(textAt("VehicleEntry/UsedText"), "Bank - Hollywood");

    tap("DefaultVehicle");
    comeBackAfter(1);
    // Looked up after the return, so the checks see the vehicle as it was restored and no pointer
    // is kept across the reload.
    const Vehicle* released = VehicleManager::getVehicleFromAvailableList(name);
    EXPECT_FALSE(released->isInUse);
    EXPECT_EQ(released->activeScene, "");
}

} // namespace
} // namespace game
