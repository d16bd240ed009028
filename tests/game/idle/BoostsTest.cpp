/*
 * Checks what raises a business's income or pays it at once: power-ups, vouchers, fast forward,
 * watched videos and the earnings for time away. The Boosts fixture enters the business named by
 * its parameter, staffs it, empties the cash and works out the plain idle rate, of which most
 * expected amounts are multiples. Time passes either in played frames or by shifting the clock,
 * with or without a restart in between. Tests on Boosts run for D3 and for B3, those on Extras for
 * D3.
 */
#include "BusinessTest.h"
#include "engine/base/Log.h"
#include "game/foundation/util/VexLogger.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/idle/offline/OfflineManager.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/accounts/Attribution.h"
#include "platform/video/RewardedVideos.h"

#include <algorithm>

namespace game {
namespace {

/// A staffed business whose floors stand still, so that the cash changes only by what is tested.
class Boosts : public BusinessTest, public testing::WithParamInterface<std::string_view> {
protected:
    Boosts() {
        enter(GetParam());
        staffAll();
        setCash(0);
        // One load of 20 * scale() takes 6 seconds, and a fifth of that output is the idle rate: 4
        // a second in D3, where scale() is 6, and 2 in B3, where it is 3. The business must be
        // entered first, since scale() asks the current one.
        rate = 20 * scale() / 6 / 5;
        GameSceneManager::gameStarted = false;
    }

    // Opening the business again sets the floors going, so they are stopped once more; otherwise
    // their loads would mix with the earnings under test.
    void returnAfter(double seconds) {
        comeBackAfter(seconds);
        GameSceneManager::gameStarted = false;
    }

    // Idle cash per second without any boost.
    double rate = 0;
};

INSTANTIATE_TEST_SUITE_P(EitherMode, Boosts, testing::Values("D3", "B3"));

TEST_P(Boosts, APowerUpMultipliesTheRateUntilItRunsOut) {
    // Two pieces of a tenfold boost that lasts 3600 seconds; using one leaves the other in the
    // list.
    BoostManager::getInstance().addBoostToList({"1hx10", 2, 10, 3600});
    tap("PowerUpButton");
    tap("1hx10/Button");
    play("wait 1");
    EXPECT_EQ(textAt("BoostValueText"), "x10");
    EXPECT_EQ(textAt("1hx10/Left"), "1 left");
    EXPECT_DOUBLE_EQ(hub().getCurrentIdleCash(), 10 * rate) << "the shown rate";
    tap("InfoButton");
    EXPECT_EQ(textAt("PowerUpPanel[2]/ValueText"), "10x");
    EXPECT_TRUE(isVisible("PowerUpPanel[1]/PlusText") && isVisible("PowerUpPanel[2]/EvenText")) << "the signs";
    EXPECT_FALSE(isVisible("PowerUpPanel[1]/EvenText") || isVisible("PowerUpPanel[2]/MulitplyText"));
    // The clock jumps over the whole hour, and the wait of more than a second lets the shown rate
    // catch up.
    play("clock +3600\nwait 1.1");
    EXPECT_DOUBLE_EQ(hub().getCurrentIdleCash(), rate);

    returnAfter(7200);
    // The boost ended before the absence began, so the two hours count at the plain rate: 28800 in
    // D3.
    EXPECT_NEAR(OfflineManager::calculatedOfflineEarnings, 7200 * rate, 1);
}

TEST_P(Boosts, DoubleIncomeDoublesTheRateOnceWhicheverOfItsFlagsIsSet) {
    struct Owned {
        bool cashBoost;
        bool idleCashBoost;
        double factor;
    };
    // Both flags together still give 2, not 4.
    for (const Owned owned :
         {Owned{true, true, 2}, Owned{true, false, 2}, Owned{false, true, 2}, Owned{false, false, 1}}) {
        GameManager::allTimeCashBoost = owned.cashBoost;
        GameManager::allTimeIdleCashBoost = owned.idleCashBoost;
        play("wait 1.1");
        EXPECT_DOUBLE_EQ(hub().getCurrentIdleCash(), owned.factor * rate)
            << "bought " << owned.cashBoost << " and idle " << owned.idleCashBoost;
    }
}

TEST_P(Boosts, AVoucherPaysItsTimeOfRealThroughput) {
    // Both vouchers carry the same name but different times. One use pays the 3600 seconds and
    // leaves one voucher.
    InstantCashManager::getInstance().addItemToList({"1h", 1, 3600});
    InstantCashManager::getInstance().addItemToList({"1h", 1, 1800});
    tap("PowerUpButton");
    tap("VouchersTab");
    tap("1h/Button");
    // Declining must neither pay nor use up the voucher.
    tap("NoButton");
    EXPECT_EQ(cash(), 0);

    tap("1h/Button");
    tap("YesButton");
    play("until-scene Congratulations");
    returnAfter(1);
    // The factor 5 undoes the fifth in the idle rate, as a voucher pays full throughput: 5 * 4 *
    // 3600 = 72000 in D3. The second away before this adds nothing.
    EXPECT_NEAR(cash(), 5 * rate * 3600, 1e-6);
    EXPECT_EQ(InstantCashManager::getInstance().availableItemsList.at(0).amount, 1);
}

TEST_P(Boosts, FastForwardRunsAMinuteAndThenCoolsDown) {
    tap("FastForwardButton/Button");
    tap("FastForwardPanel/FastForwardButton");
    watchVideo();
    EXPECT_EQ(engine::clock().timeScale(), 4);

    play("wait 62");
    EXPECT_EQ(engine::clock().timeScale(), 1);
    // The cooldown has to go on through a restart, so the button is read in the reopened business.
    returnAfter(100);
    tap("FastForwardButton/Button");
    EXPECT_EQ(textAt("FastForwardPanel/FastForwardButton/Text"), localize("1740"));
    // Four more hours are enough to end the cooldown, and the button changes its text.
    play("clock +14400\nwait 1.1");
    EXPECT_EQ(textAt("FastForwardPanel/FastForwardButton/Text"), localize("1711"));
}

TEST_P(Boosts, AnHourAwayIsCollectedOnceWithTheTimeInThePanel) {
    returnAfter(3600);
    play("wait 9");
    EXPECT_EQ(textAt("MoneyAmount"), shortAmount(3600 * rate));
    tap("ButtonX1");
    play("wait 0.5");
    // The hour in the panel plus ten seconds, close to the time spent around the tap: 0.5 + 9 +
    // 0.4 + 0.5. The tolerance is one and a half seconds of income.
    EXPECT_NEAR(cash(), 3610 * rate, 1.5 * rate);

    // A second, very short absence must not pay the collected hour again.
    returnAfter(1);
    EXPECT_NEAR(cash(), 3610 * rate, 1.5 * rate);
    EXPECT_FALSE(isVisible("ButtonX1"));
}

/// These do not depend on the mode.
class Extras : public Boosts {};

// GoogleTest treats a derived fixture as a suite of its own, so Extras does not inherit the D3 and
// B3 runs of Boosts and needs its own parameter.
INSTANTIATE_TEST_SUITE_P(Normal, Extras, testing::Values("D3"));

TEST_P(Extras, WelcomeBackWritesALongAmountInItsSentencesAsItsHeadingShowsIt) {
    // Large enough for a letter suffix: 4.2e16 is 42 times 1e15, shown as 42aa. An hour at D3's
    // rate is 14400, far too little to change that text.
    OfflineManager::calculatedOfflineEarnings = 4.2e16;
    setCash(1.5e18);
    returnAfter(3600);
    play("wait 1.5");
    const std::string heading = textAt("MoneyAmount");
    ASSERT_EQ(heading, "42aa") << "the label holds the short text, which the numbers' font draws in capitals";
    EXPECT_THAT(textAt("RemainigBoostText"), testing::HasSubstr("\n42AA "));
    EXPECT_THAT(textAt("RemainigBoostText"), testing::HasSubstr("\n1.5AB "));
    // Twice the heading's amount.
    EXPECT_THAT(textAt("BonusPanel/Text"), testing::HasSubstr(" 84AA "));
}

TEST_P(Extras, AShortAbsenceOrAClockSetBackPaysNothing) {
    for (const double seconds : {120.0, -86'400.0}) {
        returnAfter(seconds);
        EXPECT_FALSE(isVisible("ButtonX1"));
    }
    // The same rule for a game that is minimised and not restarted.
    play("minimise\nclock -3600\nrestore\nwait 1");
    EXPECT_EQ(cash(), 0);

    // One second beyond the 120 that paid nothing above is enough to bring up the panel.
    play("minimise\nwait 121\nrestore\nuntil ButtonX1 1");
}

// A save from before the absence was kept beside the earnings, opened on a clock behind it: there is no time to tell.
TEST_P(Extras, EarningsWaitingWithNoAbsenceToTellArePaidWithoutAWelcomeBack) {
    OfflineManager::calculatedOfflineEarnings = 1000;
    OfflineManager::offlineTime = engine::TimeSpan();
    // The clock runs backwards here, so this return adds no absence of its own to the waiting
    // 1000.
    returnAfter(-3600);
    play("wait 3");
    EXPECT_FALSE(isVisible("ButtonX1"));
    EXPECT_NEAR(cash(), 1000, 1);
}

TEST_P(Extras, EarningsThatWaitSurviveQuittingWithOrWithoutAnAnswer) {
    GameManager::setBossMoney(200);
    returnAfter(3600);
    // Quits with the panel unanswered; the hour must still be waiting afterwards.
    returnAfter(10);
    tap("ButtonX3");
    // The tripled earnings are not in the cash yet, so the next restart falls between the answer
    // and the payment.
    EXPECT_EQ(cash(), 0);

    returnAfter(10);
    // Three times 14400, paid once, with nothing for the two absences of ten seconds.
    EXPECT_NEAR(cash(), 3 * 3600 * rate, 0.1);
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_FALSE(isVisible("ButtonX1"));
}

TEST_P(Extras, AFailedVideoOrTheBackKeyTakesTheEarningsAsTheyAre) {
    returnAfter(3600);
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    platform::videos().failNextShow();
    tap("ButtonX2");
    play("wait 2");
    // The listener holds a reference to the local string, so it is removed before that string goes
    // out of scope.
    engine::log::setListener({});
    EXPECT_THAT(lines, testing::HasSubstr("WelcomeBackPanelController.OnVideoWatched() Error:Rewarded VideoAd Show"));
    EXPECT_FALSE(isVisible("ButtonX1"));
    // The earnings arrive once, not doubled. The tolerance covers some seconds of income, while a
    // doubling would be off by 3600 of them.
    EXPECT_NEAR(cash(), 3600 * rate, 15 * rate);

    setCash(0);
    returnAfter(3600);
    play("until ButtonX1 10\nback\nwait 2");
    EXPECT_FALSE(isVisible("ButtonX1"));
    EXPECT_NEAR(cash(), 3600 * rate, 15 * rate);
}

TEST_P(Extras, AVideoDoublesTheEarningsWhichWaitForAStoryScene) {
    // Holds the welcome back while a story scene is pending; the panel can be tapped once the flag
    // is cleared.
    SceneChangeManager::waitingForStorySceneToLoad = true;
    play("minimise\nclock +3600\nrestore\nwait 1");
    SceneChangeManager::waitingForStorySceneToLoad = false;
    play("wait 0.5");
    tap("ButtonX2");
    watchVideo();
    play("tap Panel/CollectButton\nback\nwait 1");
    EXPECT_NEAR(cash(), 2 * 3600 * rate, 0.1);
}

TEST_P(Extras, AVideoTopsTheBoostUpToTwoHours) {
    hub().boostInfo.addBoostDurationAndStartBoost(1800);
    tap("AdBoostButton/Button");
    tap("PlayButton");
    watchVideo();
    // The 1800 seconds already running are filled up to 7200, not added on top of them.
    EXPECT_NEAR(hub().getRemainingBoostTimeInSeconds(), 7200, 2);
    EXPECT_DOUBLE_EQ(hub().getCurrentIdleCash(), 2 * rate);
}

TEST_P(Extras, AFailedVideoForTheBoostSaysSoAndAddsNoTime) {
    VexLogger::LogLevel = 3;
    tap("AdBoostButton/Button");
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    platform::videos().failNextShow();
    tap("PlayButton");
    play("wait 2");
    engine::log::setListener({});
    EXPECT_THAT(lines, testing::HasSubstr("BoostPanelController.OnVideoWatched() Error:Rewarded VideoAd Show Failed"));
    EXPECT_EQ(hub().getRemainingBoostTimeInSeconds(), 0);
}

TEST_P(Extras, TheBoostPanelLeadsToTheOffersThatSpareItsVideo) {
    tap("AdBoostButton/Button");
    tap("BoostPanel/RemoveAdsButton");
    EXPECT_TRUE(isVisible("RemoveAds"));
    play("back\nwait 0.5");
    tap("BonusPanel/ShopButton");
    play("until-scene ShopScene 5");
}

TEST_P(Extras, FastForwardWithoutItsPanelStartsOnlyAfterTheVideo) {
    hub().FastForwardButtonClicked();
    // A second request before the video has ended must not start the boost either.
    hub().FastForwardButtonClicked();
    EXPECT_EQ(engine::clock().timeScale(), 1);
    watchVideo();
    EXPECT_EQ(engine::clock().timeScale(), 4);
    EXPECT_TRUE(hub().isFastFowardBoostActive());
}

TEST_P(Extras, TheBoughtFastForwardOutlastsATimedOneAndNeedsThePurchase) {
    tap("FastForwardButton/Button");
    tap("BonusPanel/BuyButton");
    tap("PurchaseSheet/CancelButton");
    play("wait 1.1");
    EXPECT_EQ(engine::clock().timeScale(), 1);

    // A timed run is under way when the purchase is made. After 61 seconds it has ended, yet the
    // speed stays at 4.
    hub().fastForward.start();
    tap("BonusPanel/BuyButton");
    tap("PurchaseSheet/BuyButton");
    play("clock +61\nwait 1.1");
    EXPECT_FALSE(hub().isFastFowardBoostActive());
    EXPECT_EQ(engine::clock().timeScale(), 4);
}

TEST_P(Extras, TheFifthFloorsCashBoostPaysWhatItShowsOnce) {
    platform::preferences().setInt("FloorBlock", 5);
    platform::preferences().setInt("FloorBlockWon", 1);
    platform::preferences().setString("FloorBlockSceneName", GetParam());
    // This opens the business again, so the preferences above are set before it and the floors are
    // stopped after it.
    unlockFloors(4);
    GameSceneManager::gameStarted = false;
    ShopItemsManager::removeads = true;

    EXPECT_EQ(textAt("Reward/AmountText"), "432K");
    play("tap CashAdButton\nwait 1");
    EXPECT_NEAR(cash(), 432'000, 1e-6);
    EXPECT_FALSE(isVisible("CashAdButton"));
    const auto events = platform::attribution().sentEvents();
    EXPECT_NE(std::ranges::find(events, "adComplete", &platform::Attribution::Event::name), events.end())
        << "it counts as a watched video also without videos";
}

} // namespace
} // namespace game
