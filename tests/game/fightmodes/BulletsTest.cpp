/*
 * Checks how bullets are earned over time, stored up to a cap, collected, bought and granted. The
 * tests drive time in two ways: wait lets the game play on, while clock commands move the device's
 * clock, mostly with the game minimised. The same minute may be paid through only one of these, so
 * expected amounts are the minutes passed times the rate, with a small tolerance for the waits of
 * opening scenes and panels.
 */
#include "FightModesTest.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/bullets/BulletExchange.h"
#include "game/fightmodes/bullets/BulletGrant.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/BulletShopPanelController.h"
#include "game/fightmodes/bullets/CollectBulletPanelController.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/video/RewardedVideos.h"

namespace game {
namespace {

/// At ladder level 11 the rate is one bullet a minute, and three capos store 45 minutes.
class Bullets : public FightModesTest {
protected:
    // The store is emptied last, because the hub's opening already takes time in which bullets can
    // come in. The started minute is taken too, so that no fraction of it carries over into a
    // test.
    Bullets() {
        reachLadderLevel(11);
        openHub();
        BulletManager::bulletsStored = 0;
        BulletManager::savedMinutes = 0;
        BulletManager::takeStartedMinute();
    }

    // Zero minutes is a useful case: the game is restored with no time to pay for.
    void stayAway(int minutes) { play(fmt::format("minimise\nclock +{}\nrestore", minutes * 60)); }
};

// Compares the rate in force with the one promised for a level. From level 11 on the promise runs
// ahead: at 13 the rate in force is row 1 of the table and the promised one row 2. At level 5000
// both stay at row 699 instead of reading past it.
TEST_F(Bullets, RatesFollowTheLadderAndThePacks) {
    struct Case {
        int level;
        bool hasPack;
        double shown;
        double promised;
    };
    const auto tableRow = [](std::size_t row) {
        return engine::readTable("fight/FunFightsExport.csv").row(row).number(4);
    };
    for (const Case& rate : {Case{1, false, 0.2, 0.2},
                             {7, true, 0.4, 0.4},
                             {8, true, 1.4, 1.4},
                             {11, false, 1, tableRow(0)},
                             {13, false, tableRow(1), tableRow(2)},
                             {5000, false, tableRow(699), tableRow(699)}}) {
        FightLevelManager::level = rate.level;
        ShopItemsManager::doubleBullets = rate.hasPack;
        // The getter below takes no level, so the rate must be worked out again after the level
        // and the pack have changed.
        BulletManager::setBulletProduction();
        EXPECT_FLOAT_EQ(BulletManager::getBulletProduction(), rate.shown) << rate.level;
        EXPECT_FLOAT_EQ(BulletManager::GetBulletProductionForLevel(rate.level), rate.promised) << rate.level;
    }
}

TEST_F(Bullets, AnAbsenceIsPaidOnceHoweverOftenTheGameIsRestored) {
    stayAway(10);
    for (int again = 0; again < 10; ++again)
        stayAway(0);
    // Ten minutes at one bullet a minute give 10. The tolerance of 0.1 is six seconds of
    // production, room for the restores but not for a second payment.
    EXPECT_NEAR(BulletManager::bulletsStored, 10, 0.1);

    reopenHub();
    EXPECT_NEAR(BulletManager::bulletsStored, 10, 0.1);
    // A clock set back an hour must neither take away the minutes already saved nor add any.
    play("clock -3600");
    stayAway(0);
    EXPECT_EQ(BulletManager::savedMinutes, 10);
}

TEST_F(Bullets, TimePlayedInABusinessIsNotPaidAgainAsAnAbsence) {
    goTo("Scene_A1");
    wait(120);
    stayAway(0);
    EXPECT_NEAR(BulletManager::bulletsStored, 2, 0.1);
    restart();
    // 300 seconds away are five minutes, which bring the 2 bullets from play to 7. Opening the
    // business instead of the hub must pay them as well.
    play("clock +300");
    open("Scene_A1");
    EXPECT_NEAR(BulletManager::bulletsStored, 7, 0.1);
}

// A save written while the bullets come in, as every reward writes one, holds them with the time that they were counted
// to: the game killed a moment later does not pay that time again as an absence.
TEST_F(Bullets, TimePlayedIsNotPaidAgainAfterAKill) {
    for (const char* scene : {"FightSystemScene", "Scene_A1"}) {
        goTo(scene);
        // Read anew for each scene, since the second pass starts with what the first one left in
        // the store.
        const double stored = BulletManager::bulletsStored;
        wait(120);
        SaveLoadManager::Save();
        kill();
        restart();
        open(scene);
        EXPECT_NEAR(BulletManager::bulletsStored, stored + 2, 0.1) << scene;
    }
}

TEST_F(Bullets, FullStoreStopsUntilItIsCollected) {
    stayAway(600);
    wait(5);
    EXPECT_NEAR(BulletManager::bulletsStored, 45, 0.05);
    EXPECT_TRUE(isVisible("CollectButton/ExclamationMark"));

    tap({"BulletGainPanel/CollectButton"});
    EXPECT_EQ(textAt("TimeProgressBar/Text"), "0h 45m ");
    tap({"Panel/CollectButton"});
    EXPECT_NEAR(BulletManager::bullets, 45, 0.05);
    // Collecting starts production again: 30 seconds at one a minute give half a bullet.
    wait(30);
    EXPECT_NEAR(BulletManager::bulletsStored, 0.5, 0.03);
}

TEST_F(Bullets, AStoreFilledWhileAwayHoldsNoMoreThanItsCap) {
    // Leaves half a minute already earned before the absence. Added on top of a full store it
    // would show as 45.5, which the tight tolerance catches.
    wait(30);
    stayAway(600);
    EXPECT_NEAR(BulletManager::bulletsStored, 45, 0.005);
    wait(90);
    EXPECT_NEAR(BulletManager::bulletsStored, 45, 0.005);
}

TEST_F(Bullets, ExchangeClimbsItsCitysLadderAndKeepsTheRung) {
    GameManager::setCashMoney(Location::Location1, 20000);
    // The first rung takes 17400 of the 20000 and pays 10 bullets. The count is still 10 further
    // down, so the tap on the grey button bought nothing.
    tap({"ExchangeButton", "NYBullet/Button"});
    EXPECT_TRUE(looksGrey("NYBullet/Button")) << "the next rung costs more than the 2600 left";
    tap({"NYBullet/Button"});
    EXPECT_FALSE(isVisible("NotEnoughMoneyPanel")) << "a rung that the cash does not cover takes no tap";
    GameManager::setCashMoney(Location::Location1, 1e6);
    wait(0.1);
    EXPECT_FALSE(looksGrey("NYBullet/Button")) << "cash come in while the panel is open opens the rung";
    GameManager::setCashMoney(Location::Location1, 2600);
    wait(0.1);
    EXPECT_EQ(BulletManager::bullets, 10);
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1), 2600.0);

    // The rung is kept for each city apart and outlives a restart: one step in the first city,
    // none in the second.
    reopenHub();
    EXPECT_EQ(BulletExchange::GetStageForLcoation(Location::Location1), 1);
    EXPECT_EQ(BulletExchange::GetStageForLcoation(Location::Location2), 0);
    // The getter returns a reference, so this puts the second city's stage at 60 directly, where
    // its row shows MAX instead of a duration.
    BulletExchange::GetStageForLcoation(Location::Location2) = 60;
    tap({"ExchangeButton"});
    EXPECT_EQ(textAt("CHBullet/DurationText"), "MAX");
}

TEST_F(Bullets, GrantCostsAVideoThenRisingBossMoneyAndRenewsAfterFourHours) {
    GameManager::setBossMoney(1000);
    tap({"BulletsButton", "WatchButton"});
    play("until-gone TitleCard\nwait 0.5");
    EXPECT_EQ(BulletManager::bullets, 30);
    GameManager::setBossMoney(99);
    wait(0.1);
    EXPECT_TRUE(looksGrey("BossMoneyButton")) << "the first costs 100";
    GameManager::setBossMoney(1000);
    wait(0.1);
    EXPECT_FALSE(looksGrey("BossMoneyButton"));

    // The price climbs from 100 by 50 and stays at 250, so five purchases take 950 of the 1000.
    // Each brings 60 bullets, on top of the video's 30.
    tap({"BossMoneyButton", "BossMoneyButton", "BossMoneyButton", "BossMoneyButton", "BossMoneyButton"});
    EXPECT_EQ(GameManager::getBossMoney(), 1000 - 100 - 150 - 200 - 250 - 250);
    EXPECT_EQ(BulletManager::bullets, 30 + 5 * 60);
    EXPECT_EQ(textAt("Wait"), "Next video: 4h 00m 00s ");

    // 14400 seconds are the four hours of the countdown, after which the video must be on offer
    // again.
    play("clock +14400\nuntil WatchButton 1");
}

TEST_F(Bullets, AVideoThatFailsLeavesTheGrantOnOffer) {
    // Only the next showing fails, so the second tap on the same button plays a video and pays its
    // 30 bullets.
    platform::videos().failNextShow();
    tap({"BulletsButton", "WatchButton"});
    play("wait 0.5");
    EXPECT_EQ(BulletManager::bullets, 0);
    EXPECT_TRUE(BulletGrant::isReady());
    play("tap WatchButton\nuntil-gone TitleCard\nwait 0.5");
    EXPECT_EQ(BulletManager::bullets, 30);
}

TEST_F(Bullets, InstantBulletsStackAndAreUsedUp) {
    // Two equal items share one row, counted as "2 left". Each holds 1800 seconds, which is 30
    // bullets at this rate, and the doubling of offline bullets set below does not apply: the two
    // give 60, not 120.
    InstantBulletsManager::addItemToList({"30m Instant Bullets", 1, 1800});
    InstantBulletsManager::addItemToList({"30m Instant Bullets", 1, 1800});
    ShopItemsManager::doubleOfflineBullets = true;
    tap({"BulletsButton"});
    EXPECT_EQ(textAt("InstantBulletsRow/DurationText"), "30m");
    EXPECT_EQ(textAt("InstantBulletsRow/AmountText"), "2 left");

    tap({"InstantBulletsRow/Button", "InstantBulletsRow/Button"});
    EXPECT_EQ(BulletManager::bullets, 60);
    EXPECT_TRUE(isVisible("NoBulletsText"));
}

TEST_F(Bullets, PlayerWithTooFewIsLedToTheStoreAndTheExchange) {
    // The panel is put straight onto the overlay canvas, so no fight has to be started with too
    // few bullets. The collecting panel it leads to must be closed before the button for the shop
    // is tapped.
    engine::instantiate("NotEnoughBulletsPanel", engine::getObject("GUIOverlayCanvas"));
    wait(0.4);
    tap({"PassiveIncomeButton", "WelcomeBackRewardPanel/ExitButton", "BuyBulletsButton"});
    EXPECT_FALSE(CollectBulletPanelController::isCollectBulletPanelActive);
    EXPECT_TRUE(BulletShopPanelController::bulletShopOpen);
}

} // namespace
} // namespace game
