/*
 * Tests how paid offers appear, count down, sell and go away, in the base, in city scenes, in the
 * fight menu and in the shop. Offers are reached in different ways: through IAPOfferManager, which
 * may hold them back, by placing a panel directly, or through the lists and buttons that lead to
 * them. Purchases then run through the store's sheet, and the tests look at visible panels, saved
 * gains and the managers' static state. Time limits are checked by moving the clock, so most of
 * them allow for the moments that the test itself takes.
 */
#include "ShopTest.h"
#include "engine/base/WallClock.h"
#include "game/capos/cards/CapoReveal.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/boosts/VideoOffer.h"
#include "game/idle/floors/FloorMilestones.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/Payments.h"
#include "game/shop/offers/CapoPackOfferPanelController.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/story/StoryQuestManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::DateTime;
using engine::WallClock;
using testing::Contains;
using Rarity = Capo::CapoRarityType;

class Offers : public ShopTest {
protected:
    // Goes through the manager, so the panel may be held back until a scene that can show it,
    // unlike with place().
    static void offer(IAPOffers which) {
        IAPOfferManager::InstantiateIAPOffer(which);
        wait(0.5);
    }

    // Puts the panel straight into the interface, past the manager and its conditions, which suits
    // tests of the panel itself.
    static void place(const std::string& name) {
        engine::instantiate("shop/offers/" + name, engine::getObject("Game_UI"));
        wait(0.5);
    }

    // The time stamp is the end of the offer in UTC, so the hours given are those left from now.
    // It is saved as well, so that it survives a reload.
    static void openWindow(IAPOffers which, double hours) {
        ShopItemsManager::setPackageTimeStamp(WallClock::utcNow().addHours(hours), which);
        ShopItemsManager::SaveShopItemsToJSON();
    }

    /// A real screen, for a player who is past the first lessons.
    static void enter(std::string_view scene) {
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        // The bar's own lessons are over at this step.
        TutorialSettings::SetInt("B1", 19);
        // The story is set to skip and saved before the scene opens, so that no quest dialogue
        // covers the panels under test.
        StoryQuestManager::chapterCounter = 3;
        StoryQuestManager::permanentSkippingStory = true;
        StoryQuestManager::saveQuestsToJson();
        open(scene);
        wait(1);
    }

    static void greet() {
        // Stands for a fresh session in which offers are allowed; the wait gives the manager time
        // to act on the two flags.
        IAPOfferManager::newSessionStarted = IAPOfferManager::allowedToBringUpOfferPanel = true;
        wait(0.5);
    }

    static std::string shownRows() {
        // Longer than a second, so that rows which refresh once a second have caught up with a
        // clock or flag changed just before the call.
        wait(1.1);
        std::string rows;
        // The result lists the visible rows by number: "1258" means that rows 1, 2, 5 and 8 are
        // shown and the others are not.
        for (const char number : std::string("12345678")) {
            if (isVisible(std::string("ContentPanel/Offer") + number)) rows += number;
        }
        return rows;
    }

    static int owned(Rarity rarity) {
        return static_cast<int>(std::ranges::count(CapoManager::ownedCapoList, rarity, &Capo::capoRarityType));
    }

    void collectCapo() {
        // The card can only be collected once the reveal has brought up its button, so this waits
        // for it and then a second more.
        play("until CapoReveal/CapoCardsPanel/CollectButton\nwait 1");
        tap("CapoCardsPanel/CollectButton");
        wait(0.5);
    }
};

// One row of the table below. The button is a path under the panel, and staysOpen tells whether it
// is still visible after a purchase.
struct Sale {
    std::string panel;
    std::string button;
    std::string product;
    bool staysOpen = false;
};

class OfferSale : public Offers, public testing::WithParamInterface<Sale> {};

// Takes each panel through a cancelled purchase, an unrelated one and finally its own. Only the
// last may close the panel or hand out a capo.
TEST_P(OfferSale, OutlastsACancelAndThenSellsWhatItPrices) {
    const Sale& sale = GetParam();
    std::vector<std::string> bought;
    ShopManager::purchaseCompleted.add(&scripts<IAPOfferManager>(),
                                       [&](const std::string& id) { bought.push_back(id); });
    place(sale.panel);
    const std::string button = sale.panel + "/" + sale.button;
    // Panels come with two price layouts, so the label is picked by whether the button has a
    // PricePanel.
    const std::string price = isVisible(button + "/PricePanel") ? "/PricePanel/PriceText2" : "/Price";
    EXPECT_EQ(textAt(button + price), ShopManager::getLocalizedText(sale.product));

    tap(button);
    tap("PurchaseSheet/CancelButton");
    // Another product completes while the offer is open; a panel that reacted to any purchase
    // would close here.
    buy("bm300");
    wait(0.5);
    // Without the button there is nothing left to buy, so the test ends here instead of failing
    // again at each later step.
    ASSERT_TRUE(isVisible(button));
    EXPECT_FALSE(CapoReveal::isOpen());

    buyThrough(button);
    // Only some offers give a capo, and its reveal has to be collected before the panel's own
    // state can be judged.
    if (CapoReveal::isOpen()) collectCapo();
    wait(0.5);
    // Exactly two ids: the cancelled attempt must not be reported as completed.
    EXPECT_THAT(bought, testing::ElementsAre("bm300", sale.product));
    EXPECT_EQ(isVisible(button), sale.staysOpen);
}

// A row without a fourth value closes after its sale. The panel name becomes the test's name, so
// it has to be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, OfferSale,
                         testing::ValuesIn(std::vector<Sale>{
                             {"FamilyMembership", "Content/Button", "mafiaclubpackoffer"},
                             {"PremiumPass", "Content/Button", "mafiaclubpack"},
                             {"WelcomePack", "Content/Button", "welcomepack"},
                             {"WeeklyOffer", "Content/Button", "weeklyoffer"},
                             {"BlockadePackage", "Content/Button", "removebarriers"},
                             {"RemoveAds", "Content/Button", "removeads"},
                             {"BlockadePackBonus", "Content/Button", "removebarriersbonus"},
                             {"RemoveAdsBonus", "Content/Button", "removeadsbonus"},
                             {"DoubleIncomePackage", "Content/Button", "doubleincomebonus"},
                             {"CardPack", "Content/Button", "smallcardpackoffer"},
                             {"LegendarySafeOffer", "Content/CostButton", "legendarysafeoffertest"},
                             {"SafeOffer", "ConfirmOffer03/BuyButton", "safeoffer", true},
                             {"LegendaryCapoOffer", "ConfirmOffer03/ConfirmButton", "bigcapooffertest"},
                             {"StarterOffer", "ConfirmOffer03/BuyButton", "starteroffer"},
                             {"CapoOfferPackage", "ConfirmOffer03/BuyButton", "bigcapooffertimetest"},
                             {"MightyCapoOffer", "ConfirmOffer03/ConfirmButton", "mightycapooffertest"},
                             {"UniqueCapoOffer", "ConfirmOffer03/ConfirmButton", "uniquecapooffer"},
                             {"ChicagoPackage", "Content/Button", "chicagoofferpackage", true},
                             {"HollywoodPackage", "Content/Button", "hollywoodofferpackage", true},
                             {"LasVegasPackage", "Content/Button", "lasvegasofferpackage", true},
                             {"MiamiPackage", "Content/Button", "miamipackoffer", true},
                         }),
                         [](const auto& info) { return info.param.panel; });

TEST_F(Offers, EveryOfferButTheOneTimeOneOpensAPanelThatTheBackKeyCloses) {
    const auto panelCount = [] { return engine::getObject("Game_UI").children().size(); };
    const std::size_t before = panelCount();
    // Walks the whole enum, so a newly added offer is covered without touching this test.
    for (const IAPOffers which : engine::enumValues<IAPOffers>()) {
        SCOPED_TRACE(engine::enumName(which));
        offer(which);
        // The one-time offer is a scene of its own rather than a child of Game_UI, so the number
        // of children stays the same for it.
        if (which != IAPOffers::OneTimeOffer) {
            EXPECT_EQ(panelCount(), before + 1);
            play("back\nwait 1");
        }
        EXPECT_EQ(panelCount(), before);
    }
}

TEST_F(Offers, WaitForAPanelSceneAndAreDroppedAtASceneSwitch) {
    openShop();
    // The shop is no place for the panel, so the offer waits and appears once the back key has
    // left the shop.
    offer(IAPOffers::WelcomePackage);
    EXPECT_FALSE(isVisible("WelcomePack"));
    play("back\nwait 1");
    EXPECT_TRUE(isVisible("WelcomePack"));

    openShop();
    offer(IAPOffers::SafeOffer);
    // A switch of scene drops a waiting offer instead of carrying it along.
    openBase();
    EXPECT_FALSE(isVisible("SafeOffer"));
}

TEST_F(Offers, TheListGreetsOnceInARun) {
    greet();
    tap("Offer5");
    EXPECT_TRUE(isVisible("BlockadePackage"));
    tap("BlockadePackage/Content/Exit");
    tap("ButtonX1");
    // The flags are set again, yet the list has already greeted in this run and stays away.
    greet();
    EXPECT_FALSE(isVisible("OfferPanel"));
}

TEST_F(Offers, TheListShowsWhatRunsAndIsNotOwned) {
    openWindow(IAPOffers::CapoOffer, 2.5);
    openWindow(IAPOffers::StarterOfferBonus, 5);
    openWindow(IAPOffers::MightyCapoOffer, 26);
    openWindow(IAPOffers::DoubleIncomeBonus, 10);
    greet();
    // An open window alone does not earn a row: the starter offer has five hours left but its row
    // 4 is not shown yet.
    EXPECT_EQ(shownRows(), "1258");
    // The 2.5 hours have already lost a few seconds, so 2h 29m are left and not 2h 30m.
    EXPECT_EQ(textAt("Offer8/TimeBackground"), "2h:29m");

    passHours(3);
    // The capo offer's 2.5 hours are over, so row 8 is gone, while rows 4 and 7 have joined.
    EXPECT_EQ(shownRows(), "12457");

    ShopItemsManager::removeads = ShopItemsManager::blockadeRemover = ShopItemsManager::mightyCapoOfferPack = true;
    GameManager::allTimeCashBoost = true;
    // Everything owned leaves the list, and only the starter offer remains.
    EXPECT_EQ(shownRows(), "4");

    // Six hours after the start, the starter offer's five are over too, and an empty list shows
    // its own notice.
    passHours(3);
    EXPECT_EQ(shownRows(), "");
    EXPECT_TRUE(isVisible("NoOffers"));
}

TEST_F(Offers, OnlyTheFirstPaidVideoBringsTheOfferToRemoveThem) {
    offerToRemoveAds();
    wait(0.5);
    tap("RemoveAds/Content/Exit");
    // Twelve more videos make sure that the offer does not come back after some number of them.
    for (int video = 0; video < 12; ++video)
        offerToRemoveAds();
    wait(0.5);
    EXPECT_FALSE(isVisible("RemoveAds"));
}

TEST_F(Offers, SpendingBossMoneyBringsTheOneTimeOfferOnce) {
    // Earns exactly what it spends, so the balance never decides the result, and tells whether the
    // offer came up.
    const auto spend = [](bool blockade) {
        GameManager::addBossMoney(10);
        payBossMoney(10, BossMoneyPurchase::RareSafe, blockade);
        wait(0.5);
        return isVisible("OneTimeOfferPanel");
    };
    EXPECT_FALSE(spend(false));
    IAPOfferManager::allowedToBringUpTimelimitedOffer = true;
    // Paying for a blockade brings no offer and does not use up the one chance, as the next line
    // shows.
    EXPECT_FALSE(spend(true));
    EXPECT_TRUE(spend(false));

    // The switch clears the panel that is still open, so a visible one afterwards could only be
    // new.
    openBase();
    EXPECT_FALSE(spend(false));

    open("OneTimeOffer", engine::LoadMode::Added);
    wait(0.5);
    buyThrough("OneTimeOfferPanel/Content/Button");
    wait(0.5);
    EXPECT_TRUE(ShopItemsManager::oneTimeOfferPack);
    // The offer was loaded as an added scene, so a count of one means that it unloaded itself
    // after the sale.
    EXPECT_EQ(engine::scenes().count(), 1);
}

TEST_F(Offers, APaidCapoIsSavedThoughItsPanelIsGone) {
    offer(IAPOffers::CapoOffer);
    tap("ConfirmOffer03/BuyButton");
    // The panel disappears while the purchase sheet is still open, so the reward cannot depend on
    // the panel being there to receive it.
    engine::getObject("CapoOfferPackage(Clone)").destroy();
    tap("PurchaseSheet/BuyButton");
    EXPECT_FALSE(CapoReveal::isOpen());
    const CapoPtr drawn = CapoManager::ownedCapoList.back();
    ASSERT_EQ(drawn->capoRarityType, Rarity::Legendary);
    EXPECT_FALSE(drawn->isUnique());

    // The name is kept across the restart, and the capo is looked up again by it among the
    // reloaded data.
    const std::string name = drawn->fullName;
    restart();
    openBase();
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*CapoCatalogue::find(name)));
}

TEST_F(Offers, TheStarterGivesTheMissingEpicAndTheUniqueOfferItsCapo) {
    // All epics but the first are granted, so the full count below is reached only if the starter
    // gives the one that is missing.
    const CapoList epics = CapoCatalogue::ofRarity(Rarity::Epic);
    for (const CapoPtr& capo : std::span(epics).subspan(1))
        CapoManager::grant(capo);
    offer(IAPOffers::StarterOfferBonus);
    buyThrough("ConfirmOffer03/BuyButton");
    collectCapo();
    EXPECT_EQ(owned(Rarity::Epic), std::ssize(epics));

    offer(IAPOffers::UniqueCapoOffer);
    // Looking at the capo's details and leaving them must not disturb the offer.
    tap("InfoButton");
    tap("CapoPanel/ExitButton");
    buyThrough("ConfirmOffer03/ConfirmButton");
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*CapoCatalogue::find("Rocco Valtieri")));
}

TEST_F(Offers, ACityWindowStartsOnceStopsAtZeroAndStillSells) {
    offer(IAPOffers::ChicagoPackage);
    passHours(1.5);
    openBase();
    offer(IAPOffers::ChicagoPackage);
    // A window of 24 hours less 1.5 leaves 22.5, and a few seconds less make 22h 29m. Showing the
    // package again did not restart it.
    EXPECT_EQ(textAt("TimeBox"), "22h:29m");
    EXPECT_EQ(textAt("PriceText1"), "$19.99");

    // 31.5 hours in all, well past the end: the clock holds at zero instead of going negative, and
    // the sale still goes through.
    passHours(30);
    frames(2);
    EXPECT_EQ(textAt("TimeBox"), TimeSpanToString(0));
    buyThrough("Content/Button");
    EXPECT_TRUE(isVisible("ShopCongratulationPanel"));
    EXPECT_THAT(savedGains(), Contains("bossMoney=2000"));
}

TEST_F(Offers, TheLegendarySafeOfferCountsTenMinutesFromItsFirstShowing) {
    place("LegendarySafeOffer");
    EXPECT_EQ(textAt("TimeBox"), "0h 10m 00s ");
    play("clock +65\nwait 0.5");
    // Half a second in place(), 65 on the clock and half a second here make 66, and 600 - 66 = 534
    // seconds are 8m 54s.
    EXPECT_EQ(textAt("TimeBox"), "0h 08m 54s ");
    play("clock +600\nwait 0.1");
    EXPECT_EQ(textAt("TimeBox"), "0h 00m 00s ");
}

TEST(OfferCountdownTexts, GoToTheNearestSecondAsEveryCountdownDoes) {
    // Rounding comes before the split into units, so 59.6 carries over into a full minute and
    // 3599.6 into a full hour. Half a second rounds up, 32699.5 to 32700 or 9:05:00, and negative
    // time shows as zero.
    const std::map<double, std::string> texts{
        {0.3, "0:00:00"}, {59.6, "0:01:00"}, {3599.6, "1:00:00"}, {32699.5, "9:05:00"}, {-4, "0:00:00"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(OfferCountdown::clockText(seconds), text) << seconds;
}

TEST_F(Offers, TheCapoOfferLastsADayFromItsStart) {
    // The preference holds the start as local ticks in text form. Fifteen of the 24 hours are
    // gone, which leaves just under nine.
    platform::preferences().setString("BigCapoOffer", std::to_string(WallClock::localNow().addHours(-15).ticks()));
    place("CapoOfferEntry");
    EXPECT_EQ(textAt("TimeFrame"), "8:59:59");
    EXPECT_TRUE(CapoPackOfferPanelController::isOfferAvailable());
    tap("Offer01/BuyButton");
    EXPECT_TRUE(isVisible("CapoOfferPackage"));

    passHours(9);
    EXPECT_FALSE(CapoPackOfferPanelController::isOfferAvailable());
    // Back inside the day, so that the purchase, and not the time, is what ends the offer in the
    // last check.
    passHours(-1);
    buy("bigcapooffertest");
    EXPECT_FALSE(CapoPackOfferPanelController::isOfferAvailable());
}

TEST_F(Offers, ASideButtonLeadsToItsOfferUntilThatRunsOut) {
    openWindow(IAPOffers::MightyCapoOffer, 2);
    enter("Scene_B1");
    tap("LeftButtonPanel/MightyCapoOffer");
    tap("ConfirmOffer03/Exit");
    passHours(2);
    wait(5);
    EXPECT_FALSE(isVisible("LeftButtonPanel/MightyCapoOffer"));
}

TEST_F(Offers, TheListFollowsTheWelcomeBackPanel) {
    UserController::RequestCreateUser();
    enter("Scene_D3");
    for (const auto& unit : IdleManager::current()->openUnits())
        unit->hireManagerAndReturnIndex(0);
    // An hour spent minimised, with managers hired, brings up the welcome back panel; the offer
    // list has to wait until that is closed.
    play("wait 1\nminimise\nclock +3600\nrestore\nuntil ButtonX1 2\nwait 0.5");
    EXPECT_FALSE(isVisible("OfferPanel"));
    tap("ButtonX1");
    play("until OfferPanel 2");
}

TEST_F(Offers, FloorsBringTheClubAndTheCitysPackage) {
    for (const auto& [scene, number, panel] :
         {std::tuple{"Scene_A1", 4, "FamilyMembership"}, {"Scene_A3", 2, "HollywoodPackage"}}) {
        enter(scene);
        // Floors are looked up by their negated number, so floor 4 is passed as -4.
        floorMilestones::celebrate(*IdleManager::current()->getFloorIdle(-number));
        wait(0.5);
        EXPECT_TRUE(isVisible(panel)) << panel;
    }
}

TEST_F(Offers, TheFightMenuLeadsFromOneCapoOfferToTheNext) {
    CapoManager::setPlayerCapoName("Vito");
    CapoManager::addPlayerCapoToList();
    // Starts the big capo offer now, so it is the one the fight menu shows first.
    platform::preferences().setString("BigCapoOffer", std::to_string(WallClock::localNow().ticks()));
    enter("FightSystemScene");
    tap("OffersUnlocked/OkButton");
    EXPECT_TRUE(isVisible("FightSystemShopPanel"));
    play("back\nwait 1");

    tap("BigFrameOfferPanelOffer/Offer01/BuyButton");
    buyThrough("ConfirmOffer03/BuyButton");
    collectCapo();
    // Each entry has to be there once the capo before it is collected. The unique offer's capo
    // counts as legendary too, hence three at the end.
    for (const std::string next : {"MightyCapoOffer", "UniqueCapoOffer"}) {
        tap("CapoOfferPanel/" + next + "/Button");
        buyThrough("ConfirmOffer03/ConfirmButton");
        collectCapo();
    }
    EXPECT_EQ(owned(Rarity::Legendary), 3);
}

TEST_F(Offers, TheWeeklyOfferIsSoldInTheShop) {
    openShop("welcomepack");
    tap("WeeklyOffer/Button");
    buyThrough("WeeklyOffer/Content/Button");
    EXPECT_FALSE(isVisible("WeeklyOffer"));
}

TEST_F(Offers, TheClubPaysMissedDaysOnce) {
    const auto visit = [] {
        open("FamilyMembership", engine::LoadMode::Added);
        wait(0.5);
    };
    const auto canCollect = [] { return engine::getComponent<engine::Button>("CollectButton").isInteractable(); };
    visit();
    EXPECT_FALSE(canCollect());
    EXPECT_EQ(textAt("Gifts/BossMoney"), "Nothing to collect");

    openBase();
    buy("mafiaclubpack");
    passHours(48);
    visit();
    // Three payouts of 75: the day of purchase and the two days after it.
    EXPECT_EQ(textAt("Gifts/BossMoney"), "225 Boss Money");
    tap("CollectButton");
    EXPECT_THAT(savedGains(), testing::IsSupersetOf({"bossMoney=300", "revolverTickets=4"}));
    // The scene closes by itself after collecting, which leaves only the base loaded.
    wait(3);
    EXPECT_EQ(engine::scenes().count(), 1);

    openBase();
    visit();
    EXPECT_FALSE(canCollect());
    // Setting the clock back opens nothing, and the 72 hours after it end one day later than the
    // last collection, so a new gift is due.
    passHours(-48);
    frames(2);
    EXPECT_FALSE(canCollect());
    passHours(72);
    frames(2);
    EXPECT_TRUE(canCollect());
}

TEST_F(Offers, TicketsAreSoldForBossMoneyOrThroughTheStore) {
    // Tops up to exactly 1500 whatever the player starts with, so the purchase below leaves zero.
    GameManager::addBossMoney(1500 - GameManager::getBossMoney());
    open("TicketCounter", engine::LoadMode::Added);
    tap("OfferButton");
    const auto& bossMoneyButton = engine::findObject("BMButton")->get<engine::Button>();
    EXPECT_FALSE(bossMoneyButton.looksGrey());
    tap("BMButton");
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_THAT(savedGains(), Contains("revolverTickets=10"));
    tap("ConfirmPanel/OkButton");

    buyThrough("CashButton");
    tap("ConfirmPanel/OkButton");
    EXPECT_TRUE(bossMoneyButton.looksGrey()) << "too little boss money is left";
    // The button looks grey but still reacts: it leads to the notice about missing boss money and
    // sells nothing, so the tickets stay at 10 + 10.
    tap("BMButton");
    EXPECT_EQ(engine::scenes().last().name(), "NotEnoughBossMoney");
    EXPECT_EQ(ShopItemsManager::revolverTickets, 20);
}

} // namespace
} // namespace game
