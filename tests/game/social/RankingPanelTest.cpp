/*
 * Plays the weekend event's panel and the event package's purchase through their buttons. openAt
 * sets the clock, lets the event window follow it and builds the panel; a test then taps by path
 * and compares the screen with the static records behind it. The fights already used decide which
 * buttons stand there: the free ones first, then videos and boss money, and none on a weekday.
 * Waits stand between a tap and its check, because panels and purchase sheets need some frames to
 * open and close.
 */
#include "engine/base/DateTime.h"
#include "game/foundation/state/GameManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::DateTime;

/// 2027-01-01 is a Friday.
const DateTime friday(2027, 1, 1, 0, 0, 0, DateTime::Kind::Utc);

class RankingPanel : public support::GameTest {
protected:
    // The order matters: the window is worked out from the clock, and the panel shows what the
    // window says when it is built. The scene holds just the scripts and the canvas that the panel
    // hangs on.
    void openAt(DateTime utc) {
        engine::clock().simulate(utc);
        EventInfoController::renewWindow();
        loadXml(R"(<Object name="Scripts"><SceneChangeManager/></Object><Canvas name="Canvas"/>)");
        engine::instantiate("RankingEventPanel", engine::findObject("Canvas"));
        frames(30);
    }

    static bool shows(std::string_view button) {
        return isVisible(std::string("EventPanel/BottomBar/ButtonPanel/") + std::string(button));
    }
};

TEST_F(RankingPanel, AWeekendShowsTenEntriesAndTheFreeFights) {
    openAt(friday.addHours(3));
    // Counts the rows in the tree, whether or not they are scrolled into sight.
    EXPECT_EQ(engine::getObject("LeaderboardPanel/FriendScrollView/Viewport/Content").childCount(), 10);
    EXPECT_TRUE(isVisible("CurrentEventPanel"));
    EXPECT_EQ(textAt("PersonalRankPanel/LeagueText"), "Iron - League");
    EXPECT_TRUE(shows("NormalButton"));
    // The label reads 2/1 while no free fight is used. The tap below brings the counter to 1, and
    // the next test shows that at 2 the button is gone.
    EXPECT_EQ(textAt("NormalButton/Count/CountText"), "2/1");
    EXPECT_FALSE(shows("AdButton"));
    EXPECT_FALSE(shows("BossMoneyButton"));

    play("tap EventPanel/BottomBar/ButtonPanel/NormalButton\nwait 0.2");
    EXPECT_EQ(EventRankingController::record().rankingFightStage.normalFightCounter, 1);
    EXPECT_TRUE(EventRankingController::isEventFight);
}

TEST_F(RankingPanel, AfterTheFreeFightsComeVideosAndBossMoney) {
    openAt(friday.addHours(3));
    // Changed behind the back of a panel that is already open, so the panel is switched off and on
    // again to make it choose its buttons anew.
    EventRankingController::record().rankingFightStage.normalFightCounter = 2;
    engine::Object& panel = engine::getObject("EventPanel");
    panel.setActive(false);
    panel.setActive(true);
    frames(2);
    EXPECT_FALSE(shows("NormalButton"));
    EXPECT_TRUE(shows("AdButton"));
    EXPECT_TRUE(shows("BossMoneyButton"));
    EXPECT_EQ(textAt("BossMoneyButton/CountText"), "25");
    // A fight costs 25: with 24 the button turns grey, and with 30 it works and leaves 5. The
    // colour follows within one frame, without opening the panel again.
    GameManager::setBossMoney(24);
    frames(1);
    EXPECT_TRUE(looksGrey("BossMoneyButton"));

    GameManager::setBossMoney(30);
    frames(1);
    EXPECT_FALSE(looksGrey("BossMoneyButton"));
    play("tap EventPanel/BottomBar/ButtonPanel/BossMoneyButton\nwait 0.2");
    EXPECT_EQ(GameManager::getBossMoney(), 5);
    EXPECT_EQ(EventRankingController::record().rankingFightStage.bossMoneyFightCounter, 1);
}

TEST_F(RankingPanel, OnAWeekdayTheLeagueIsOverAndNoFightIsOffered) {
    // Four days after the Friday is Tuesday, 5 January, outside the weekend.
    openAt(friday.addDays(4));
    EXPECT_TRUE(isVisible("EventOverPanel"));
    EXPECT_FALSE(isVisible("CurrentEventPanel"));
    for (const char* button : {"NormalButton", "AdButton", "BossMoneyButton"})
        EXPECT_FALSE(shows(button)) << button;
}

TEST_F(RankingPanel, ThePremiumButtonOffersTheClubAgainAfterItIsClosed) {
    openAt(friday.addHours(3));
    play("tap EventPanel/BottomBar/SeasonPassButton\nwait 1");
    // The second round shows that closing the offer leaves the button able to open it again.
    for (int visit = 0; visit < 2; ++visit) {
        play("tap LockedPremiumPassPanel/PremiumPassButton\nwait 1");
        // An assertion that stops the test, since the tap on the exit makes no sense without the
        // offer.
        ASSERT_TRUE(isVisible("FamilyMembership/Content/Button"));
        play("tap FamilyMembership/Content/Exit\nwait 1");
        EXPECT_FALSE(isVisible("FamilyMembership/Content/Button"));
    }

    // The third visit buys. Membership shows in the index and in the unlocked panel, without the
    // season pass being opened again.
    play("tap LockedPremiumPassPanel/PremiumPassButton\nwait 1\ntap FamilyMembership/Content/Button\nwait 0.5\n"
         "tap PurchaseSheet/BuyButton\nwait 1");
    EXPECT_EQ(ShopItemsManager::vezazClubIndex, 1);
    EXPECT_TRUE(isVisible("UnlockedPremiumPassPanel"));
}

TEST_F(RankingPanel, TheSeasonPassOpensBesideItAndCloses) {
    openAt(friday.addHours(3));
    play("tap EventPanel/BottomBar/SeasonPassButton\nwait 1");
    EXPECT_TRUE(isVisible("SeasonPassPanel/RewardScrollView"));
    play("tap SeasonPassPanel/BottomNav/EventRewardButton\nwait 1");
    EXPECT_TRUE(isVisible("EventRewardPanel/EventWelcomePanel"));
    play("tap EventRewardPanel/ExitButton\nwait 2");
    // The canvas is gone from the tree and not just hidden, so nothing of it can lie over the
    // season pass and catch its taps.
    EXPECT_FALSE(engine::findObject("EventRewardCanvas"));
    EXPECT_FALSE(isVisible("EventRewardPanel"));
    play("tap SeasonPassPanel/TopNav/Exit\nwait 1");
    EXPECT_FALSE(isVisible("SeasonPassPanel/RewardScrollView"));
    EXPECT_TRUE(isVisible("EventPanel/LeaderboardPanel"));

    play("tap EventPanel/Header/ExitButton\nwait 1");
    // An object made with instantiate carries (Clone) behind its name, so the exit has to remove
    // the very panel that openAt built.
    EXPECT_FALSE(engine::findObject("RankingEventPanel(Clone)"));
}

} // namespace
} // namespace game

#include "game/shop/ShopItemsManager.h"
#include "platform/files/Preferences.h"

namespace game {
namespace {

class EventPackage : public support::GameTest {};

TEST_F(EventPackage, ACancelledPurchaseLeavesThePanelOpenAndABoughtOneClosesIt) {
    loadXml(R"(<Object name="Scripts"/>)");
    open("EventPackage", engine::LoadMode::Added);
    frames(30);
    // Pins the 20 legendary safes that the tile promises; the last check finds the same 20 in the
    // player's stock.
    play(R"(expect "Goods/GoodsTile[1]/Tile/AmountText" x20
            expect "Goods/GoodsTile[1]/Title" "Legendary Safe")");
    play("tap EventPackagePanel/Content/Button\nwait 0.5\ntap PurchaseSheet/CancelButton\nwait 0.5");
    EXPECT_TRUE(isVisible("EventPackagePanel/Content/Button"));
    // The key is the mark of a purchase: a cancelled sheet must not write it, and a completed one
    // must.
    EXPECT_FALSE(platform::preferences().hasKey("EventPackage"));

    play("tap EventPackagePanel/Content/Button\nwait 0.5\ntap PurchaseSheet/BuyButton\nwait 1.5");
    EXPECT_FALSE(isVisible("EventPackagePanel"));
    EXPECT_TRUE(platform::preferences().hasKey("EventPackage"));
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::LegendarySafe), 20);
}

} // namespace
} // namespace game
