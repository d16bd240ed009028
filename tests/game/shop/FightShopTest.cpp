/*
 * Plays through the fight shop's bullet offers, the loyalty stages and the daily deliveries by
 * tapping buttons, moving the clock and reading back what was saved. Most checks concern time: a
 * reward is paid once a day, missed days add up, and turning the clock back must not open anything
 * again. Bullet rewards are multiples of the current production, so they are compared with that
 * instead of fixed amounts.
 */
#include "ShopTest.h"

#include "engine/base/WallClock.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "platform/accounts/Attribution.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Sits between an entry's name and its button, as in
// "SmallBulletPackage/BigFrameOfferPanel/Offer01/BuyButton", so that equal button names in
// different entries stay apart.
const std::string card = "/BigFrameOfferPanel/Offer01/";

class FightShop : public ShopTest {
protected:
    // Any loyalty state a test needs has to be set before this call, since the stages are built
    // from it when the panel opens.
    void openLoyalty() {
        engine::instantiate("FightSystemShopPanel", engine::getObject("GUIOverlayCanvas"));
        wait(0.4);
        tap("LoyaltyOfferButton");
    }

    // Reads the button's state without tapping it, so asking does not collect the day.
    static bool canCollect(const std::string& stage) {
        return engine::getComponent<engine::Button>(stage + card + "BuyButton").isInteractable();
    }
};

TEST_F(FightShop, TheSideButtonsLeadToBulletOffersThatGoOnceBought) {
    tap("BigBulletsPackButton");
    tap("SmallBulletPackage" + card + "BuyButton");
    tap("PurchaseSheet/CancelButton");
    EXPECT_FALSE(isVisible("CongratulationPanel/Panel"));

    // The map is walked in key order, so DailyDelivery is bought second. Each entry must vanish
    // after its own purchase.
    for (const auto& [entry, view] : std::map<std::string, std::string>{{"BigBulletPackage", "DoubleBullets"},
                                                                        {"SmallBulletPackage", "DoubleOfflineBullets"},
                                                                        {"DailyDelivery", "DailyDelivery"}}) {
        buyThrough(entry + card + "BuyButton");
        EXPECT_TRUE(isVisible("Panel/" + view));
        tap("Panel/OkButton");
        EXPECT_FALSE(engine::findObject(entry));
    }
    // 720 hours are the 30 days that a delivery runs.
    EXPECT_THAT(savedGains(), IsSupersetOf({"doubleBullets=true", "doubleOfflineBullets=true", "endDate=720h"}));
    // With the last of the three offers sold, the side button panel itself is gone too.
    EXPECT_FALSE(engine::findObject("LeftButtons/ButtonPanel"));
}

TEST_F(FightShop, LoyaltyPaysOnceALocalDayAlsoWestOfGreenwich) {
    engine::clock().setZone("America/Los_Angeles");
    passHours(16); // Eight in the evening there, and the next day in UTC.
    openLoyalty();
    EXPECT_FALSE(canCollect("LoyalityStage2"));
    tap("LoyalityStage1" + card + "BuyButton");
    EXPECT_EQ(BulletManager::bullets, BulletManager::getBulletProduction() * 30);
    EXPECT_EQ(textAt("LoyalityStage1" + card + "ProgressPanel/DayBoxImage/DayText"), "Day 1");
    EXPECT_FALSE(canCollect("LoyalityStage1"));
    const auto events = platform::attribution().sentEvents();
    const auto collected = std::ranges::find(events, "LoyaltyCollected", &platform::Attribution::Event::name);
    // Stops the test here if the event is absent, because the end iterator must not be
    // dereferenced below.
    ASSERT_NE(collected, events.end());
    EXPECT_THAT(collected->values, ElementsAre(std::pair<std::string, std::string>("LoyaltyCollected", "1")));

    // A clock set back and put right again brings no day early.
    passHours(-24 * 60);
    EXPECT_FALSE(ShopItemsManager::isLoyaltyAvailable());
    passHours(24 * 60);
    EXPECT_FALSE(ShopItemsManager::isLoyaltyAvailable());
    // It is eight in the evening again after the two jumps, so five hours lead to one in the
    // morning of the next local day.
    passHours(5);
    EXPECT_TRUE(ShopItemsManager::isLoyaltyAvailable());
}

TEST_F(FightShop, DoubleLoyaltyDoublesBulletsAndSafes) {
    // Ten days already collected put the player past the first stage, which is why LoyalityStage1
    // is absent.
    ShopItemsManager::loyaltyDays = 10;
    openLoyalty();
    EXPECT_FALSE(engine::findObject("LoyalityStage1"));
    buyThrough("LoyalityOffer" + card + "GoButton");
    tap("Panel/OkButton");
    tap("LoyalityStage2" + card + "BuyButton");
    // Without this, a production of zero would let the next comparison pass as 0 == 0.
    EXPECT_GT(BulletManager::bullets, 0);
    EXPECT_EQ(BulletManager::bullets, BulletManager::getBulletProduction() * 120);
    EXPECT_THAT(savedGains(), IsSupersetOf({"goldenSafes=2", "loyaltyDays=11"}));
}

TEST_F(FightShop, TheDoubleLoyaltyPanelClosesOnceBought) {
    engine::instantiate("DoubleLoyaltyOffer", engine::getObject("GUIOverlayCanvas"));
    wait(0.4);
    buyThrough("CollectButton");
    EXPECT_TRUE(ShopItemsManager::doubleLoyalty);
    EXPECT_FALSE(isVisible("DoubleLoyaltyOffer"));
}

using Deliveries = ShopTest;

TEST_F(Deliveries, MissedDaysArePaidTogetherAndOnce) {
    EXPECT_FALSE(isVisible("DailyDeliveryOffer"));
    buy("bulletdelivery");
    passHours(48);
    openBase();
    tap("DailyDeliveryOffer");
    // Two of the 30 days have gone by.
    EXPECT_EQ(textAt("TimeLeft/Text"), "28 days left");
    // The second tap comes while the panel is still closing and must not pay again.
    play("tap CollectButton\nwait 0.3\ntap CollectButton\nuntil-gone DailyDeliveryPanel");
    // 48 hours make three payouts: the day of purchase and the two after it. The safes below
    // follow the same count.
    EXPECT_EQ(BulletManager::bullets, BulletManager::getBulletProduction() * 360 * 3);
    EXPECT_THAT(savedGains(), IsSupersetOf({"goldenSafes=3", "mysteriousSafes=3"}));
    EXPECT_FALSE(isVisible("DailyDeliveryOffer"));

    passHours(-24 * 60);
    openBase();
    EXPECT_FALSE(isVisible("DailyDeliveryOffer"));
}

TEST_F(Deliveries, OneThatEndsUncollectedMakesWayForTheNext) {
    buy("bulletdelivery");
    // One day more than the delivery lasts, with nothing collected in between.
    passHours(24 * 31);
    openBase();
    EXPECT_FALSE(isVisible("DailyDeliveryOffer"));
    EXPECT_TRUE(isVisible("DailyDeliveryButton"));
}

TEST_F(Deliveries, TwoOfBossMoneyArePaidAsOnePremiumDelivery) {
    const auto now = engine::WallClock::utcNow();
    // Both deliveries end five days from now, and their second time lies two days back, so there
    // are missed days to pay.
    const BossMoneyDelivery delivery{{now.addDays(5).ticks(), now.addDays(-2).ticks()}, 100};
    ShopItemsManager::bossMoneyDeliveries = {delivery, delivery};
    ShopItemsManager::SaveShopItemsToJSON();

    openBase();
    EXPECT_EQ(textAt("Content/Amount"), "900 BossMoney");
    tap("CollectButton");
    tap("CollectButton");
    // The match is exact: both deliveries arrive in one sum, with no further gain beside it.
    EXPECT_THAT(savedGains(), testing::ElementsAre("bossMoney=900", "revolverTickets=2"));

    openBase();
    EXPECT_FALSE(isVisible("BossMoneyDeliveryPanel"));
    // Six days pass the end five days ahead, and opening the base then clears the finished
    // deliveries from the list.
    passHours(24 * 6);
    openBase();
    EXPECT_TRUE(ShopItemsManager::bossMoneyDeliveries.empty());
}

} // namespace
} // namespace game
