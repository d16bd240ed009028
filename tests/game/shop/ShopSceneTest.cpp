/*
 * Plays through the shop's scene as a player would: opening it on a tab, tapping tiles, paying in
 * the store or with boss money, and leaving again. The later fixtures cover the free chest that a
 * video pays for, the requests for videos and the reports sent about them. Preferences, tutorial
 * steps and wallets are static state that the scene reads, so most tests set them before the shop
 * opens. Results are checked twice where it matters, on the screen and in the saved game.
 */
#include "ShopTest.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/text/Locale.h"
#include "game/shop/Payments.h"
#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"
#include "game/story/StoryQuestManager.h"
#include "platform/accounts/Attribution.h"
#include "platform/video/RewardedVideos.h"
#include "support/Pages.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ShopScene : public ShopTest {
protected:
    static int childrenOf(std::string_view path) { return engine::getObject(path).childCount(); }
};

TEST_F(ShopScene, OpensOnTheTabThatWasAskedFor) {
    // The key is case-sensitive: BossMoney opens the offers, while bossmoney opens the
    // explanation. An empty key falls back to the offers.
    for (const auto& [key, view] : std::map<std::string, std::string>{{"", "OffersScrollView"},
                                                                      {"BossMoney", "OffersScrollView"},
                                                                      {"Diamonds", "BossMoneyScrollView"},
                                                                      {"hollywoodpack", "PackageScrollView"},
                                                                      {"powerUps", "PowerUpScrollView"},
                                                                      {"Crates", "ChestScrollView"},
                                                                      {"bossmoney", "BossMoneyExplanation"}}) {
        openBase();
        openShop(key);
        EXPECT_TRUE(isVisible(view)) << key;
        // The wish must be used up on opening, or the next visit would land on the same tab again.
        EXPECT_FALSE(platform::preferences().hasKey("PanelToOpen"));
    }
}

// The shop opens from the business's bar in the first hour, on its offers: what it shows there, its tabs' icons and the
// capo whom a first purchase gives among it, lies on small pages, so that it holds no whole page of the icons' or the
// portraits' folder for a few pictures.
TEST_F(ShopScene, OpensOnPicturesOfSmallPages) {
    openShop();
    std::set<std::string> pictures;
    for (const auto& image : engine::getObject("ShopPanel").findAllInChildren<engine::Image>())
        pictures.insert(image->sprite().address());
    // These three prove that the search found the tabs and the capo; with an empty set the loop
    // below would pass without checking anything.
    EXPECT_THAT(pictures, testing::IsSupersetOf({"icons/offer", "icons/chest", "people/portraits/BrunoTessaro"}));
    for (const std::string& picture : pictures) {
        // An image may have no picture, and then there is no page to ask for.
        if (picture.empty()) continue;
        EXPECT_THAT(support::folderOfPage(picture), testing::Not(testing::AnyOf("icons", "portraits")))
            << picture << " is drawn from " << support::pageOf(picture);
    }
}

TEST_F(ShopScene, ShowsOneTabAtATimeAndLocksTheLateOnes) {
    StoryQuestManager::chapterCounter = 3;
    openShop();
    tap("BottomNav/Chest");
    tap("BottomNav/Packages");
    // Counted after both tabs have been visited, so that returning to the first one may not leave
    // another copy of it behind.
    const int parts = childrenOf("ShopPanel");
    tap("BottomNav/Chest");
    EXPECT_EQ(childrenOf("ShopPanel"), parts);
    EXPECT_TRUE(isVisible("ChestScrollView"));
    EXPECT_FALSE(isVisible("PackageScrollView"));
    // At chapter 3 the skill points are still locked, and their button stays visible but takes no
    // tap.
    EXPECT_FALSE(engine::getComponent<engine::Button>("BottomNav/Skillpoints").isInteractable());

    play("back\nuntil-gone ShopPanel");
    frames(3);
    EXPECT_FALSE(ShopManager::shopSceneOpen());
}

TEST_F(ShopScene, OpensFromABusinessWhichKeepsWhatWasBought) {
    // The step is set before the business opens, so that its tutorial counts as finished when the
    // scene starts.
    TutorialSettings::SetInt("A1", TutorialSettings::finishedStep);
    open("Scene_A1");
    wait(0.5);
    tap("ShopButton");
    tap("DoubleIt/Button");
    buyThrough("Content/Button");
    // Going back three times closes what the purchase opened and then the shop itself, which
    // leaves the business as the single scene.
    for (int panel = 0; panel < 3; ++panel)
        play("back\nwait 0.5");
    EXPECT_EQ(engine::scenes().count(), 1);

    restart();
    open("Scene_A1");
    // The boost has to come from the save, as the restart discards what the purchase set in
    // memory.
    EXPECT_TRUE(GameManager::allTimeCashBoost);
}

TEST_F(ShopScene, EveryTileSellsItsOwnProductAndThenGoes) {
    struct Tile {
        std::string tab;
        std::string name;
        std::string product;
        // The business whose scene id is active while the shop opens; the four city panels need
        // their own, from A2 to A5.
        std::string business = "A1";
    };
    // The rows share one game and sell for good, so nothing sold comes back later. The first four
    // empty the offers tab, which the end of the test relies on.
    const std::vector<Tile> tiles{
        {"", "VezazFamilyPackage", "mafiaclubpack"},
        {"", "RemoveAds", "removeads"},
        {"", "RemoveBlockades", "removebarriers"},
        {"", "DoubleIt", "doubleincome"},
        {"Crates", "ChestOffer", "smallchestoffer"},
        {"Crates", "BigChestOffer", "mediumchestoffer"},
        {"welcomepack", "Welcome Offer", "welcomepack"},
        {"welcomepack", "BossPack", "bosspack"},
        {"welcomepack", "OneTimeOffer", "onetimeoffer"},
        {"welcomepack", "CapoDeiCapi", "capopacktest"},
        {"welcomepack", "ChicagoPanel", "chicagopack", "A2"},
        {"welcomepack", "HollywoodPanel", "hollywoodpack", "A3"},
        {"welcomepack", "LasVegasPanel", "lasvegaspack", "A4"},
        {"welcomepack", "MiamiPanel", "miamipack", "A5"},
    };
    // Done ahead of the loop for the OneTimeOffer row, and saved at once.
    ShopItemsManager::activateOneTimeOffer();
    ShopItemsManager::SaveShopItemsToJSON();

    for (const Tile& tile : tiles) {
        SCOPED_TRACE(tile.name);
        // The business is set after the base has opened and before the shop does, so that the shop
        // finds the id of this row.
        const auto enter = [&] {
            openBase();
            GameManager::setActiveSceneId(tile.business);
            openShop(tile.tab);
        };
        enter();
        tap(tile.name + "/Button");
        // The pitch has to show the store's own price for the product; the sheet is then asked for
        // the id, so a tile wired to a wrong product fails before it is paid.
        EXPECT_EQ(textAt("Content/Button/Price"), ShopManager::getLocalizedText(tile.product));
        tap("Content/Button");
        EXPECT_EQ(platform::store().productOnSheet().value().id, tile.product);
        tap("PurchaseSheet/BuyButton");
        // Tile and pitch go as soon as the purchase is paid. Opening the shop anew further down
        // shows that the tile does not return.
        EXPECT_FALSE(engine::findObject(tile.name));
        EXPECT_FALSE(engine::findObject("Pitch"));
        // The capo pack reveals its capo where the other products show the general congratulation.
        EXPECT_TRUE(isVisible(tile.product == "capopacktest" ? "CapoReveal" : "ShopCongratulationPanel"));

        enter();
        EXPECT_FALSE(engine::findObject(tile.name));
    }
    tap("BottomNav/Offers");
    EXPECT_TRUE(isVisible("NoOffersPanel"));
}

TEST_F(ShopScene, BossMoneyIsBoughtAtOnceAndTheSecondStampShowsTheCard) {
    openShop("Diamonds");
    EXPECT_EQ(textAt("Pack2/Title"), "500 Boss Money");
    // A pack that is not on sale must be absent, not merely hidden or greyed.
    EXPECT_FALSE(engine::findObject("Diamonds1000"));

    tap("Pack2/Button");
    tap("PurchaseSheet/CancelButton");
    // A cancelled payment has to take the loading panel away, or it would block the shop. The
    // failure message must be closed before the next tap can reach a pack.
    EXPECT_FALSE(isVisible("LoadingPanel"));
    tap("ValidationFailedPanel/Content/OkButton");

    buyThrough("Pack2/Button");
    EXPECT_THAT(savedGains(), Contains("bossMoney=500"));
    // On the first purchase the free capo's panel lies over the usual one, so it is closed first.
    tap("FreeCapoCongrat/Content/OkButton");
    tap("ShopCongratulationPanel/Content/OkButton");

    // The second purchase brings the second stamp and with it the card, while the free capo
    // belongs to the first purchase alone.
    buyThrough("Pack1/Button");
    EXPECT_TRUE(isVisible("StampCardPanel"));
    EXPECT_FALSE(isVisible("FreeCapoCongrat"));
}

// English puts the number first and Russian puts it last, so the title has to come from a
// translated pattern; joining number and name in a fixed order would fail here.
TEST_F(ShopScene, APackOfBossMoneyIsTitledInTheOrderOfTheLanguage) {
    Locale::switchLanguage(Language::Russian);
    openShop("Diamonds");
    EXPECT_EQ(textAt("Pack2/Title"), "Деньги босса: 500");
}

TEST_F(ShopScene, AnItemCostsItsPriceAndNotOneLess) {
    // One less than the price of 70. The confirmation stays open behind the refusal, and nothing
    // is taken.
    GameManager::setBossMoney(69);
    openShop("powerUps");
    tap("1h2x/Button");
    tap("ShopConfirmPanel/Content/Button");
    tap("NotEnoughBossMoneyPanel/ConfirmButton");
    EXPECT_EQ(GameManager::getBossMoney(), 69);
    // The two scenes are the base and the shop: being short of money inside the shop must not open
    // a second one.
    EXPECT_EQ(engine::scenes().count(), 2);
    EXPECT_TRUE(looksGrey("ShopConfirmPanel/Content/Button"));

    GameManager::setBossMoney(70);
    // The button follows the wallet from frame to frame, so it needs a moment before its colour is
    // read.
    wait(0.1);
    EXPECT_FALSE(looksGrey("ShopConfirmPanel/Content/Button")) << "the question follows the wallet while it is open";
    tap("ShopConfirmPanel/Content/Button");
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_THAT(savedGains(), Contains("1h2x:1:3600:x2"));
    EXPECT_FALSE(isVisible("ShopConfirmPanel"));
    EXPECT_TRUE(isVisible("ShopCongratulationPanel"));
}

TEST_F(ShopScene, ASuperMysteryBoostIsPaidOnceAndListsFourPrizes) {
    GameManager::setBossMoney(6000);
    openShop("powerUps");
    tap("SuperMystery/Button");
    EXPECT_EQ(textAt("ShopConfirmPanel/Content/Panel/Price"), "3K") << "the question writes its price short";
    tap("ShopConfirmPanel/Content/Button");
    // 6000 less 3000 leaves 3000; a price taken twice would leave 0.
    EXPECT_EQ(GameManager::getBossMoney(), 3000);
    EXPECT_EQ(childrenOf("CongratulationsPanel/Grid"), 4);
    // Either kind of safe may be drawn, so the sum is checked, as neither count alone is certain.
    EXPECT_GT(ShopItemsManager::goldenSafes + ShopItemsManager::mysteriousSafes, 0);

    tap("CongratulationsPanel/ExitButton");
    EXPECT_FALSE(isVisible("ShopCongratulationPanel"));
}

TEST_F(ShopScene, TheTutorialsGiftWaitsOnlyAtItsStepInTheFirstBusiness) {
    // The step is right but the business is not open, so there is no gift yet; the same step in
    // Scene_A1 brings it.
    TutorialSettings::SetInt("A1", 30);
    openShop();
    EXPECT_FALSE(engine::findObject("FreeButton"));

    open("Scene_A1");
    openShop();
    tap("1h2x/FreeButton");
    EXPECT_TRUE(isVisible("ShopCongratulationPanel"));
    EXPECT_FALSE(engine::findObject("FreeButton"));
    // Taking the gift moves the tutorial from step 30 to 32, so a later visit does not offer it
    // again.
    EXPECT_EQ(TutorialSettings::GetInt("A1"), 32);

    openBase();
    TutorialSettings::SetInt("A1", 31);
    openShop("powerUps");
    EXPECT_FALSE(engine::findObject("FreeButton"));
}

// Three stamps pay the first reward. Eight more make 11, which pays the rest and clears the card,
// while the 500 from before may not be paid again.
TEST_F(ShopScene, TheStampCardPaysEachRewardOnceAndThenBeginsAgain) {
    ShopItemsManager::didFirstPurchase = true;
    ShopItemsManager::addStamp(3);
    openShop();
    tap("Stamps");
    tap("StampCardPanel/Content/Button");
    EXPECT_THAT(savedGains(), Contains("bossMoney=500"));
    // Once paid, the button must refuse a tap even though the card is still open.
    EXPECT_FALSE(engine::getComponent<engine::Button>("StampCardPanel(Clone)/Content/Button").isInteractable());
    tap("StampCardPanel/Content/Exit");

    ShopItemsManager::addStamp(8);
    tap("Stamps");
    tap("StampCardPanel/Content/Button");
    EXPECT_THAT(savedGains(), Contains("bossMoney=500"));
    // No entry beginning with stamp may remain, neither the count nor a mark of a reward already
    // taken, or the new card would begin partly used.
    EXPECT_THAT(savedGains(), Contains(StartsWith("stamp")).Times(0));
    tap("MysteryBoostCongratulation[2]/CongratulationsPanel/ExitButton");
    EXPECT_EQ(childrenOf("CongratulationsPanel/Grid"), 3);
}

TEST_F(ShopScene, ShortOfMoneyLeadsToTheShop) {
    GameManager::setBossMoney(10);
    // The payment reports failure at once and leaves the question to the player; the wait lets its
    // panel appear before the tap.
    EXPECT_FALSE(payBossMoney(11, BossMoneyPurchase::RareSafe));
    wait(0.4);
    tap("ConfirmButton");
    EXPECT_TRUE(isVisible("ShopPanel"));
    tap("Top Nav/Exit");

    // Cash takes another way to the same place: its panel has a button that opens the shop on top
    // of the base.
    EXPECT_FALSE(payCash(1e9));
    wait(0.4);
    tap("ShopButton");
    EXPECT_EQ(engine::scenes().count(), 2);
    EXPECT_EQ(engine::scenes().last().name(), "ShopScene");
}

TEST_F(ShopScene, APageThatShowsGoodsIsOpenedAnewWhenTheShopCloses) {
    SceneChangeManager::LoadSceneAdditive("RevolverScene");
    wait(0.4);
    // The reference becomes empty when its scene is unloaded. An empty reference together with a
    // scene of the same name at the end proves that the page was loaded again and not merely
    // uncovered.
    const engine::Ref<engine::Scene> before = engine::scenes().find("RevolverScene");
    ASSERT_TRUE(before);

    openShop();
    tap("Top Nav/Exit");
    wait(1);
    EXPECT_FALSE(before);
    EXPECT_FALSE(engine::scenes().isLoaded("ShopScene"));
    EXPECT_EQ(engine::scenes().last().name(), "RevolverScene");
}

TEST_F(ShopScene, TheLongListAndItsCardsWork) {
    platform::preferences().setString("PanelToOpen", "Boost");
    open("ShopList", engine::LoadMode::Added);
    EXPECT_FALSE(engine::findObject("Crates"));
    // The list must have scrolled to the section asked for, so the top edges of the two meet to
    // within one unit.
    EXPECT_NEAR(engine::getObject("Boosts").worldRect().max.y, engine::getObject("List").worldRect().max.y, 1);

    tap("Boost/Add");
    // The seconds are left out because the countdown is already running; just under three hours
    // has to fill half the bar.
    EXPECT_THAT(textAt("Boost/Time"), StartsWith("02 h 59 m"));
    EXPECT_NEAR(engine::getComponent<engine::Image>("BackBar").fillAmount(), 0.5, 0.01);

    tap("Card/Buy");
    EXPECT_EQ(textAt("ShopItemLabel"), "Cigars\n (a box)\n\n for: $2?");
}

class FreeChest : public ShopTest {
protected:
    // The fixture starts on the chest's tab, with the shop already open.
    FreeChest() { openShop("Crates"); }
};

// The chest is paid once the video has ended, and its wait of four hours starts then.
TEST_F(FreeChest, AWatchedVideoPaysOnceInFourHours) {
    tap("ChestButton");
    EXPECT_TRUE(VideoAds::watchingAddOnly);
    play("until-gone TitleCard\nwait 0.4");
    EXPECT_THAT(savedGains(), ElementsAre("CommonChests=1", "totalAdsWatched=1"));
    EXPECT_FALSE(VideoAds::watchingAddOnly);
    EXPECT_EQ(textAt("FreeChest/Duration/Text"), "4h 00m 00s");

    // The restart in between shows that the wait is saved. After 3.9 hours the chest is still
    // closed, and with another 0.2 the total of 4.1 is past the limit.
    passHours(3.9);
    restart();
    openBase();
    openShop("Crates");
    EXPECT_FALSE(isVisible("ChestButton"));
    passHours(0.2);
    frames(2);
    EXPECT_TRUE(isVisible("ChestButton"));
}

// Closing the video early and failing to show it must both leave the chest ready for another try.
// Both still count in totalAdsWatched, so that number is not the number of rewards paid.
TEST_F(FreeChest, AVideoThatIsClosedOrFailsPaysNothingAndCostsNoWait) {
    tap("ChestButton");
    tap("TitleCard/CloseButton");
    frames(2);
    EXPECT_TRUE(isVisible("ChestButton"));

    platform::videos().failNextShow();
    tap("ChestButton");
    frames(2);
    EXPECT_TRUE(isVisible("ChestButton"));
    EXPECT_FALSE(isVisible("ShopCongratulationPanel"));
    // The flag has to fall after a failure too, and a further video must be available.
    EXPECT_FALSE(VideoAds::watchingAddOnly);
    EXPECT_TRUE(VideoAds::isAdAvailable());
    EXPECT_THAT(savedGains(), ElementsAre("totalAdsWatched=2"));
}

TEST_F(FreeChest, WithTheVideosRemovedItComesAtOnceAndASetBackClockBringsNoOther) {
    ShopItemsManager::removeads = true;
    tap("ChestButton");
    EXPECT_TRUE(isVisible("ShopCongratulationPanel"));
    // The reward comes without a video, so none is counted.
    EXPECT_EQ(ShopItemsManager::totalAdsWatched, 0);

    // With the clock set back by 100 hours the remaining time must stay at the full four hours,
    // neither growing to 104 nor letting the chest open early.
    passHours(-100);
    frames(2);
    EXPECT_EQ(textAt("FreeChest/Duration/Text"), "4h 00m 00s");
}

using Videos = ShopTest;

TEST_F(Videos, ARefusedRequestLeavesTheRunningOneAloneAndAFailedLoadIsRetried) {
    std::vector<std::string> heard;
    std::vector<std::string> heardByRefused;
    // Builds a listener that writes what it hears into the given list. The list is captured by
    // reference, so it has to outlive the request.
    const auto into = [](auto& list) {
        return [&list](bool paid, const std::string& text) { list.push_back((paid ? "paid " : "unpaid ") + text); };
    };
    EXPECT_TRUE(VideoAds::watchAd("DailyReward", VideoRequestors::DoubleDailyReward, into(heard)));
    // The refusal is told by the return value alone; the listener that was refused must never be
    // called.
    EXPECT_FALSE(VideoAds::watchAd("FreeSafe", VideoRequestors::FreeSafe, into(heardByRefused)));
    platform::videos().failNextLoads();
    wait(5.5);
    // A paid video is followed by a second, unpaid call when it ends, so a listener may not take
    // the last call for the result.
    EXPECT_THAT(heard, ElementsAre("paid Reward", "unpaid noReward"));
    EXPECT_THAT(heardByRefused, IsEmpty());
    // The placement follows the requestor, not the first argument, which says DailyReward.
    EXPECT_EQ(platform::videos().lastPlacement(), "DoubleDailyReward");
    const auto events = platform::attribution().sentEvents();
    const auto finish = std::ranges::find(events, "RV_Finish", &platform::Attribution::Event::name);
    ASSERT_NE(finish, events.end());
    // The report names the placement by a number written as text, unlike the placement given to
    // the video service.
    EXPECT_THAT(finish->values, ElementsAre(std::pair<std::string, std::string>("Placement", "16")));

    // The next load was made to fail, so no video is ready; three seconds later one is, without
    // any request from here.
    EXPECT_FALSE(VideoAds::isAdAvailable());
    wait(3);
    EXPECT_TRUE(VideoAds::isAdAvailable());
}

/// Whether a completed video reaches the attribution service, for a player with or without the videos.
struct CompletionReport {
    VideoReward::WithoutVideos withoutVideos;
    bool adsRemoved;
    // The expected outcome, which the test compares with whether an adComplete event was sent.
    bool isReported;
};

class VideoCompletion : public ShopTest, public testing::WithParamInterface<CompletionReport> {};

// The report is missing in a single case: the videos are removed and the reward is marked Silent.
// ReportsCompletion sends it even to a player who saw no video.
TEST_P(VideoCompletion, IsReportedUnlessTheRewardFallsSilentWithoutVideos) {
    ShopItemsManager::removeads = GetParam().adsRemoved;
    VideoReward{"AttackFight", "AttackBoost", 1, GetParam().withoutVideos}.reportComplete("CashBoost");

    const auto events = platform::attribution().sentEvents();
    const auto report = std::ranges::find(events, "adComplete", &platform::Attribution::Event::name);
    EXPECT_EQ(report != events.end(), GetParam().isReported);
    if (report != events.end())
        EXPECT_THAT(report->values, ElementsAre(std::pair<std::string, std::string>("CashBoost", "1")));
}

// The full table of both settings, so each one is seen to matter only together with the other.
INSTANTIATE_TEST_SUITE_P(Rewards, VideoCompletion,
                         testing::Values(CompletionReport{VideoReward::WithoutVideos::Silent, false, true},
                                         CompletionReport{VideoReward::WithoutVideos::Silent, true, false},
                                         CompletionReport{VideoReward::WithoutVideos::ReportsCompletion, false, true},
                                         CompletionReport{VideoReward::WithoutVideos::ReportsCompletion, true, true}));

} // namespace
} // namespace game
