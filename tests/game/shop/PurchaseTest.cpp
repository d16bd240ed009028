/*
 * Buys products through the test store and compares what reaches the saved game with a table of
 * expected grants. EveryProduct takes one row of that table through a cancelled, a failed, a paid
 * and a repeated purchase. Purchases covers what a row cannot express: waiting routines, a store
 * that fails, restoring, reporting, expiry and the format of the shop's file. Gains are mostly
 * read from the save through savedGains(), and restart() followed by openBase() shows whether they
 * survive a new start.
 */
#include "ShopTest.h"

#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/shop/catalogue/Products.h"
#include "game/shop/mystery/MysteryBoost.h"
#include "game/story/StoryQuestManager.h"
#include "platform/accounts/Attribution.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using platform::PurchaseOutcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// One row of the table: the product and what a single paid purchase of it must leave in the save,
// beyond the entries that come with a first purchase.
struct Grant {
    std::string id;
    // Zero means that no stampCollected entry may appear at all, not that it appears with the
    // value 0.
    int stamps = 0;
    // Counters and flags read name=value. Timed items read name:count:seconds, with the multiplier
    // last where there is one, so 1h2x:3:3600:x2 is three boosts of one hour that double.
    std::vector<std::string> gains;
    // Whether a second purchase of the same product, after a restart, is refused.
    bool soldOnce = false;
    /// A mystery draw adds a chest, a power-up and a voucher to those.
    bool drawsMystery = false;
};

// Names for the two flags at the end of a row. The fields are filled by position, so a row that
// draws a mystery but can be bought again has to write !once first.
constexpr bool once = true;
constexpr bool mystery = true;

// Shared by the two ids under which the same pack is sold; a change here alters the expectation
// for both.
const std::vector<std::string> chicago{"mysteriousSafes=10", "1d2x:1:86400:x2", "bossMoney=2000", "legendaryKeys=60",
                                       "2h Instant Bullets:5:7200"};
const std::vector<std::string> hollywood{"mysteriousSafes=20", "3d5x:1:259200:x5", "bossMoney=3000",
                                         "12h InstantBullets:3:43200", "masterKeys=60"};
const std::vector<std::string> lasVegas{"mysteriousSafes=30", "7d4x:1:604800:x4", "bossMoney=5000",
                                        "1d InstantBullets:3:86400", "masterKeys=180"};
const std::vector<std::string> miami{"mysteriousSafes=50", "14d4x:1:1209600:x4", "bossMoney=5000",
                                     "1d InstantBullets:5:86400", "masterKeys=300"};
// Dates are written as a distance from now: 720h lies thirty days ahead and -24h one day back.
const std::vector<std::string> club{"vezazFamilyDate=720h", "timeSinceLastLoginVezazClub=-24h", "vezazClubIndex=1",
                                    "revolverTickets=1", "bossMoney=75"};
// The spelling mightyapoOfferTimeStamp is the key in the saved file, so correcting it here would
// make the rows fail.
const std::vector<std::string> bigCapo{"bigCapoOffer=true", "bossMoney=300", "mightyapoOfferTimeStamp=24h",
                                       "capoOfferTimeStamp=closed"};

// clang-format off
const std::vector<Grant> grants{
    {"bm300", 1, {"bossMoney=300"}},
    {"bm600", 1, {"bossMoney=500"}},
    {"bm1500", 2, {"bossMoney=1100"}},
    {"bm3000", 2, {"bossMoney=2400"}},
    {"bm9000", 2, {"bossMoney=6500"}},
    {"bm18000", 2, {"bossMoney=13000"}},
    {"bosspack", 2, {"1h50x:1:3600:x50", "12h10x:2:43200:x10", "12h2x:2:43200:x2", "3d:1:259200", "bossMoney=2400"},
     once},
    {"welcomepack", 1, {"7d5x:1:604800:x5", "1h10x:1:3600:x10", "1h2x:2:3600:x2", "12h:1:43200", "bossMoney=1000",
                        "welcomePackage=true"}, once},
    {"eventpackage", 1, {"mysteriousSafes=20", "1h Instant Bullets:10:3600", "bossMoney=500"}, once},
    {"onetimeoffer", 1, {"5m50x:1:300:x50", "1h5x:10:3600:x5", "bossMoney=1200", "oneTimeOfferPack=true"}, once},
    {"ticketoffer", 1, {"revolverTickets=10"}},
    {"weeklyoffer", 2, {"1h2x:3:3600:x2", "7d4x:1:604800:x4", "12h Instant Bullets:3:43200",
                        "weeklyOfferTimeStamp=168h"}, !once, mystery},
    {"starteroffer", 1, {"bossMoney=300", "mightyapoOfferTimeStamp=24h", "starterOfferTimeStamp=closed"}, once},
    {"safeoffer", 1, {"mysteriousSafes=1", "1h Instant Bullets:1:3600", "mightyapoOfferTimeStamp=24h",
                      "safeOfferTimeStamp=closed"}},
    {"chicagopack", 1, chicago, once},
    {"chicagoofferpackage", 1, chicago, once},
    {"hollywoodpack", 2, hollywood, once},
    {"hollywoodofferpackage", 2, hollywood, once},
    {"lasvegaspack", 2, lasVegas, once},
    {"lasvegasofferpackage", 2, lasVegas, once},
    {"miamipack", 2, miami, once},
    {"miamipackoffer", 2, miami, once},
    {"doubleincome", 1, {"doubleIncome=1"}},
    {"removeads", 2, {"removeAds=true"}},
    {"removebarriers", 1, {"blockadeRemover=true"}},
    {"doublebullets", 0, {"doubleBullets=true"}},
    {"doubleofflinebullets", 0, {"doubleOfflineBullets=true"}},
    {"fastforwardforever", 2, {"fastForwardBoost=true"}},
    {"doubleheistpackage", 1, {"doubleHeist=true"}},
    {"doubleloyalty", 0, {"doubleLoyalty=true", "doubleLoyaltyDate=720h"}},
    {"bulletdelivery", 0, {"endDate=720h", "lastDate=-24h"}},
    {"doubleincomebonus", 1, {"doubleIncome=1", "1h2x:1:3600:x2", "doubleIncomeTimeStamp=closed"}, once, mystery},
    {"removeadsbonus", 1, {"removeAds=true", "1h2x:2:3600:x2", "8h Instant Bullets:2:28800"}, once, mystery},
    {"removebarriersbonus", 2, {"blockadeRemover=true", "1h2x:2:3600:x2", "8h Instant Bullets:1:28800"}, once},
    {"mafiaclubpack", 1, club, once},
    {"mafiaclubpackoffer", 1, club, once},
    {"mediumchestoffer", 2, {"LegendaryChests=2", "EpicChests=3", "RareChests=5", "chestOffer=true"}, once},
    {"smallchestoffer", 1, {"EpicChests=1", "RareChests=3", "CommonChests=5"}, once},
    {"smallcardpackoffer", 0, {"commonCardPacks=5", "rareCardPacks=3", "epicCardPacks=1"}, once},
    {"cardpackoffer", 0, {"rareCardPacks=5", "epicCardPacks=3", "legendaryCardPacks=1"}, once},
    {"legendarysafeoffertest", 1, {"mysteriousSafes=3", "legendarySafeOffer=true"}, once},
    {"smallcapooffertest", 1, {"bossMoney=100", "8h Instant Bullets:1:28800", "smallCapoOffer=true"}, once},
    {"mediumcapooffertest", 1, {"bossMoney=200", "24h Instant Bullets:1:86400", "mediumCapoOffer=true"}, once},
    {"bigcapooffertest", 1, bigCapo, once},
    {"bigcapooffertimetest", 1, bigCapo, once},
    {"mightycapooffertest", 0, {"mysteriousSafes=5", "12h Instant Bullets:3:43200", "mightyCapoOffer=true",
                                "uniqueCapoTimeStamp=24h", "mightyapoOfferTimeStamp=closed"}, once},
    {"giantcapooffer", 2, {"bossMoney=4000", "mysteriousSafes=30", "giantCapoOffer=true"}, once},
    {"uniquecapooffer", 1, {"1h Instant Bullets:3:3600", "uniqueCapoTimeStamp=closed"}, once},
    {"capopacktest", 2, {"mysteriousSafes=50", "1d InstantBullets:3:86400", "masterKeys=180", "legendaryKeys=180",
                         "legendaryCardPacks=3", "bossMoney=5000", "capoPack=true"}},
    {"premiumdelivery", 0, {}},
    {"dailydelivery", 0, {}},
    {"activediscord", 0, {}},
    {"invitediscord", 0, {}},
    {"timelimitedoffer", 0, {}},
};
// clang-format on

class EveryProduct : public ShopTest, public testing::WithParamInterface<Grant> {};

// The steps build on one another. The unpaid attempts have to come first, while the save is still
// empty, and the repeated purchase last, after a restart, so that a refusal must come from what
// was saved.
TEST_P(EveryProduct, GrantsExactlyItsRowAndOnlyWhenPaid) {
    const Grant& grant = GetParam();
    std::vector<std::string> expected = grant.gains;
    // A first paid purchase adds these two entries whatever the product is, even for a row whose
    // own gains are empty.
    expected.insert(expected.end(), {"didFirstPurchase=true", "purchaseCount=1"});
    if (grant.stamps > 0) expected.push_back("stampCollected=" + std::to_string(grant.stamps));

    buy(grant.id, PurchaseOutcome::Cancelled);
    buy(grant.id, PurchaseOutcome::Failed);
    // Both savers are called by hand so that anything an unpaid attempt had changed in memory
    // would show up in the files.
    ShopItemsManager::SaveShopItemsToJSON();
    SaveLoadManager::saveGameAndScene();
    EXPECT_THAT(savedGains(), IsEmpty());
    // The flag must be down again after an attempt that was cancelled or failed, not just after a
    // paid one.
    EXPECT_FALSE(ShopManager::startedInAppPurchase);

    buy(grant.id);
    const std::vector<std::string> gains = savedGains();
    EXPECT_THAT(gains, IsSupersetOf(expected));
    // The row's entries plus the right count amount to an exact match. Drawn prizes are random and
    // can only be counted: weeklyoffer has 4 gains, 2 purchase entries and 1 stamp entry, so 7,
    // and its draw makes it 10.
    EXPECT_EQ(gains.size(), expected.size() + (grant.drawsMystery ? 3 : 0)) << testing::PrintToString(gains);

    restart();
    openBase();
    SaveLoadManager::saveGameAndScene();
    // Loading and saving again must reproduce the same entries, so nothing is lost, doubled or
    // granted afresh at the start.
    EXPECT_EQ(savedGains(), gains);

    buy(grant.id);
    EXPECT_EQ(ShopItemsManager::purchaseCount, grant.soldOnce ? 1 : 2);
}

// The product id becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryProduct, testing::ValuesIn(grants),
                         [](const auto& row) { return row.param.id; });

// Records how purchases end for the code that waits for them. The answer and the extras are kept
// apart because a purchase can be paid after its waiting routine has gone.
class Purchases : public ShopTest {
protected:
    // The id is taken by value because the coroutine goes on after startBuying() has returned,
    // when a reference to the caller's string could be dangling.
    engine::Routine awaitPurchase(std::string productId) {
        const bool bought = co_await ShopManager::BuyPackage(productId, [this] { ++extrasGranted; });
        answers.push_back(productId + (bought ? " bought" : " not bought"));
    }

    // The routine belongs to the GameManager script of the open scene. When that scene is replaced
    // during the purchase, the routine gives no answer any more.
    void startBuying(const std::string& productId) { scripts<GameManager>().run(awaitPurchase(productId)); }

    // The name must exist in the catalogue, as the result of the search is dereferenced unchecked.
    static bool ownsCapo(std::string_view name) {
        return CapoManager::CheckIfCapoAlreadyOwned(*CapoCatalogue::find(name));
    }

    std::vector<std::string> answers;
    int extrasGranted = 0;
};

// Guards the table against the catalogue: a product added without a row changes one size and not
// the other. The 12 pins how many products count as bought for good.
TEST_F(Purchases, TheTableCoversTheCatalogue) {
    EXPECT_EQ(products().size(), grants.size());
    EXPECT_EQ(std::ranges::count(products(), true, &Product::isForGood), 12);
}

// Two routines wait for the same product, and one cancel must release both as not bought. The
// later purchase of another product must neither wake them nor hand out their extras.
TEST_F(Purchases, AWaitEndsWithItsOwnPurchase) {
    startBuying("starteroffer");
    startBuying("starteroffer");
    wait(0.4);
    tap("PurchaseSheet/CancelButton");
    EXPECT_THAT(answers, ElementsAre("starteroffer not bought", "starteroffer not bought"));
    EXPECT_FALSE(isVisible("PurchaseSheet"));

    buy("ticketoffer");
    EXPECT_EQ(extrasGranted, 0);
    EXPECT_THAT(savedGains(),
                ElementsAre("didFirstPurchase=true", "purchaseCount=1", "revolverTickets=10", "stampCollected=1"));
}

// The scene is replaced while the payment sheet is still open. Paying then has to grant the
// product and run the extras, although the routine that asked is gone and answers stays empty.
TEST_F(Purchases, WhatIsPaidArrivesAfterItsSellerHasGone) {
    startBuying("capopacktest");
    openBase();
    tap("PurchaseSheet/BuyButton");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(extrasGranted, 1);

    restart();
    openBase();
    EXPECT_TRUE(ownsCapo("Rocco Valtieri"));
    EXPECT_TRUE(ownsCapo("Bruno Tessaro"));
}

// The ids form two pairs, and the second of each pair must be refused once the first is owned:
// four attempts, two counted purchases.
TEST_F(Purchases, TwinProductsSellEachOtherOut) {
    for (const auto* id : {"chicagopack", "chicagoofferpackage", "removeads", "removeadsbonus"})
        buy(id);
    EXPECT_EQ(ShopItemsManager::purchaseCount, 2);
}

TEST_F(Purchases, WithNoStoreNothingIsSoldAndPricesComeOnceItIsThere) {
    restart();
    // The store has to fail before the base opens, so that no price is known from an earlier
    // connection.
    platform::store().setFailing(true);
    openBase();
    startBuying("bm300");
    EXPECT_THAT(answers, ElementsAre("bm300 not bought"));
    EXPECT_FALSE(ShopManager::startedInAppPurchase);
    // With no price known, the text under the key 1814 stands in its place.
    EXPECT_EQ(ShopManager::getLocalizedText("bm300"), localize("1814"));

    platform::store().setFailing(false);
    // Opening the shop is enough to bring the prices in once the store answers; no restart is
    // needed.
    openShop();
    EXPECT_EQ(textAt("RemoveAds/Button/Price"), "$9.99");
}

TEST_F(Purchases, APurchaseIsReportedEvenAfterTheLastChapter) {
    StoryQuestManager::chapterCounter = 71;
    buy("bm300");

    const auto events = platform::attribution().sentEvents();
    const auto report = std::ranges::find(events, "purchase", &platform::Attribution::Event::name);
    ASSERT_NE(report, events.end());
    // The price travels as a bare number in text, without a currency sign.
    EXPECT_THAT(report->values, Contains(std::pair<std::string, std::string>("price", "2.99")));
    // The two reports are sent back to back, so iap_purchase must directly follow purchase.
    EXPECT_EQ(std::next(report)->name, "iap_purchase");
}

// The membership lasts 720 hours. At 719 it must still stand, and two hours later, at 721, it must
// have ended, each time seen after a restart.
TEST_F(Purchases, TheClubEndsAfterThirtyDays) {
    buy("mafiaclubpack");
    passHours(719);
    restart();
    openBase();
    EXPECT_EQ(ShopItemsManager::vezazClubIndex, 1);

    passHours(2);
    restart();
    openBase();
    openBase();
    EXPECT_EQ(ShopItemsManager::vezazClubIndex, 0);
}

TEST_F(Purchases, WhatWasBoughtForGoodIsRestoredInANewGame) {
    buy("removeads");
    buy("doubleincome");
    SaveFiles::ResetGame();
    // Saving is stopped so that the restart does not write the purchases still in memory over the
    // reset game. The assertion below confirms that the new game really starts empty.
    SaveFiles::STOP_SAVING = true;
    restart();
    openBase();
    ASSERT_THAT(savedGains(), IsEmpty());

    // The restore is requested through this preference and carried out when the shop opens.
    platform::preferences().setInt("StartConsumableRestore", 1);
    openShop();
    wait(1);
    // The products come back without purchaseCount, didFirstPurchase or stamps, so a restore is
    // not counted as a purchase.
    EXPECT_THAT(savedGains(), ElementsAre("allTimeCashBoost=true", "doubleIncome=1", "removeAds=true"));
    EXPECT_FALSE(isVisible("RemoveAds"));
}

TEST_F(Purchases, ARestoreOfTransactionsWaitsForTheStoreAndIsRefusedOnThisPlatform) {
    restart();
    platform::store().setFailing(true);
    openBase();
    platform::preferences().setInt("StartIphoneRestorePurchases", 1);
    openShop();
    wait(2);
    // The request has to outlast a failing store, or the restore would be lost without a word to
    // the player.
    EXPECT_TRUE(platform::preferences().hasKey("StartIphoneRestorePurchases"));
    EXPECT_FALSE(isVisible("MessageText"));

    platform::store().setFailing(false);
    // The shop is already open, so the connection is started by hand; the request is then taken
    // up, removed and answered with a message.
    ShopManager::InitializePurchasing();
    wait(1.5);
    EXPECT_FALSE(platform::preferences().hasKey("StartIphoneRestorePurchases"));
    EXPECT_EQ(textAt("MessageText"), localize("RestoreNotSupported", "Linux"));
}

TEST_F(Purchases, TheStoreFileKeepsItsOddKeysAndQuotedDates) {
    const engine::DateTime deadline(2026, 3, 4, 5, 6, 7, engine::DateTime::Kind::Utc);
    ShopItemsManager::setPackageTimeStamp(deadline, IAPOffers::MightyCapoOffer);
    ShopItemsManager::SaveShopItemsToJSON();

    const auto file = engine::Json::parse(SaveFiles::LoadJSon(FileType::ShopItems));
    // Pins the number of keys at the top level of the file, so that a key added or dropped by
    // accident shows up.
    EXPECT_EQ(file.size(), 77U);
    // The date carries its own quotation marks inside the JSON string, and a reader of the file
    // depends on them.
    EXPECT_EQ(file["mightyapoOfferTimeStamp"].asString(), "\"2026-03-04T05:06:07Z\"");
    // Positions count from 0 and locations from 1, so position 4 holds location 5.
    EXPECT_EQ(file["gearPacks"].at(4)["location"].asInt(), 5);
    EXPECT_EQ(ShopItemsManager::getPackageTimeStamp(IAPOffers::MightyCapoOffer), deadline);
    // An offer without a time stamp throws and is not passed over, and so does a safe of a kind
    // that cannot be added.
    EXPECT_THROW(ShopItemsManager::setPackageTimeStamp(deadline, IAPOffers::WelcomePackage), std::out_of_range);
    EXPECT_THROW(ShopItemsManager::addSafe(SafeRarityTypes::BulletSafe, 1), std::out_of_range);
}

// Three rarities can be ordered in 3! = 6 ways and four in 4! = 24. If the orders are equally
// likely, 400 draws miss one of the 24 about once in a million runs, so a missing order points to
// a biased shuffle.
TEST_F(Purchases, AMysteryDrawDealsEachRarityOnceInEveryOrder) {
    for (const auto& [kind, orderCount] :
         {std::pair{MysteryBoost::Kind::Normal, 6U}, {MysteryBoost::Kind::Super, 24U}}) {
        std::set<std::vector<MysteryBoost::Rarity>> orders;
        for (int draw = 0; draw < 400; ++draw) {
            std::vector<MysteryBoost::Rarity> order;
            for (const MysteryBoost& reward : MysteryBoost::deal(kind))
                order.push_back(reward.rarityType);
            // A set drops duplicates, so it is smaller than the list as soon as one rarity is
            // dealt twice.
            ASSERT_EQ(std::set(order.begin(), order.end()).size(), order.size());
            orders.insert(order);
        }
        EXPECT_EQ(orders.size(), orderCount);
    }
}

} // namespace
} // namespace game
