/*
 * Follows shards and keys from the day's offers to the capo they bring. Offers and holdings live
 * in the store of CapoKeyManager, which the tests fill directly; KeyShop decides what is due,
 * bought or used, and KeyItemView gives the names and pictures. Purchases go by taps through the
 * shop page, and restarts show that the store was saved on the way.
 */
#include "game/capos/shards/KeyShop.h"

#include "CapoTest.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/capos/shards/KeyItemView.h"
#include "game/capos/shards/KeyShopOffers.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"

namespace game {
namespace {

using enum FightSystemShopOffer::OfferTypes;

class Keys : public CapoTest {
protected:
    // A reference into the store itself, so a test can put its own offers in place of the random
    // ones.
    static std::vector<FightSystemShopOffer>& offers() { return CapoKeyManager::store().fightSystemShopOffers; }

    void openShop() {
        StoryQuestManager::chapterCounter = 5;
        show("SafeShopPanel 1");
        // The offers and keys stand further down the page, and a tap only reaches what is in view.
        play("wheel 540 1000 -30\nwait 1");
    }
};

TEST_F(Keys, OffersComeInBundlesAtTheirKindsPrice) {
    const std::map<FightSystemShopOffer::OfferTypes, double> pricePerPiece = {
        {InstantBullet, 2.5}, {SpecificCapoShard, 20}, {RandomCapoShard, 15}, {CapoShard, 25}};
    std::map<FightSystemShopOffer::OfferTypes, int> times;
    for (int day = 0; day < 1000; ++day) {
        for (const FightSystemShopOffer& offer : CreateFightSystemShopOffer(6)) {
            ++times[offer.offerType];
            // The price is the full one and the discount is kept apart: 5 random shards cost 5 *
            // 15 = 75 whether or not 30 percent come off when they are sold.
            ASSERT_EQ(offer.price, offer.amount * pricePerPiece.at(offer.offerType));
            ASSERT_TRUE(offer.discount % 10 == 0 && offer.discount <= 70);
            // Only shards of a named capo lead to a capo; the other kinds must give null.
            ASSERT_EQ(KeyShop::capoOfShards(offer.capo) != nullptr, offer.offerType == CapoShard);
        }
    }
    EXPECT_LT(times[InstantBullet], times[SpecificCapoShard]);
    EXPECT_LT(times[SpecificCapoShard], times[CapoShard]);
}

TEST_F(Keys, OffersAndHoldingsAreNamedByKindAndOtherKindsAreRefused) {
    struct Named {
        KeyShop::Item item;
        std::string offerName;
        std::string collectText;
    };
    const std::vector<Named> names = {
        {{InstantBullet, 30}, "30m Instant Bullets", "Collect 60 to get "},
        {{SpecificCapoShard, 15}, "Master Keys", "Collect 60 to get a legendary capo of your choice"},
        {{RandomCapoShard, 15}, "Legendary Keys", "Collect 60 to get a random legendary capo"},
        {{CapoShard, 15, "Loretta Vale"}, "Loretta Vale Shards", "Collect 60 to get Loretta Vale"},
    };
    for (const auto& [item, offerName, collectText] : names) {
        EXPECT_EQ(KeyItemView::getOfferName(item), offerName);
        EXPECT_EQ(KeyItemView::getCollectText(item), collectText);
        if (item.type != InstantBullet) EXPECT_EQ(KeyItemView::getInventoryItemName(item), offerName);
    }
    EXPECT_EQ(KeyItemView::getOfferSprite(RandomCapoShard), engine::Sprite("items/keyLegendary"));

    // Instant bullets are never held, and shards picture their capo.
    const KeyShop::Item nothing{static_cast<FightSystemShopOffer::OfferTypes>(4), 15};
    EXPECT_THROW(KeyItemView::getInventoryItemName({InstantBullet, 30}), std::out_of_range);
    EXPECT_THROW(KeyItemView::getOfferSprite(CapoShard), std::out_of_range);
    EXPECT_THROW(KeyItemView::getOfferName(nothing), std::out_of_range);
    EXPECT_THROW(KeyItemView::getCollectText(nothing), std::out_of_range);
}

TEST_F(Keys, ShardsOfOneCapoShareAnEntryThatGoesWhenSpentAndIsSavedAtOnce) {
    CapoKeyManager::addCapoKey({"Gino", 10});
    CapoKeyManager::addCapoKey({"Gino", 10});
    CapoKeyManager::addCapoKey({"Carla", 5});
    CapoKeyManager::removeCapoKey({"Carla", 2});
    // The two additions made one entry of 20, so spending 20 empties it and the entry goes. Carla
    // keeps 5 - 2 = 3.
    CapoKeyManager::removeCapoKey({"Gino", 20});

    // Nothing is saved by hand before the restart, so each change must have been written when it
    // was made.
    reopen();
    const std::vector<CapoKeySave>& held = CapoKeyManager::getCapoKeyDictionary();
    ASSERT_EQ(held.size(), 1U);
    EXPECT_EQ(std::pair(held[0].capo, held[0].amount), std::pair(std::string("Carla"), 3));
}

TEST_F(Keys, OnlyTheOfferLastLookedAtIsBought) {
    // Today's offers are made first; otherwise opening the shop would find them due and replace
    // the two set below.
    KeyShop::renewOffersIfDue();
    offers() = {{InstantBullet, 60, 0, 150}, {RandomCapoShard, 5, 30, 75}};
    GameManager::setBossMoney(300);
    openShop();
    EXPECT_EQ(textAt("FightSystemOffer[2]/BuyButton/Price"), "52");
    // The first offer's question is opened and left, so the purchase must go by the second offer
    // and forget the first.
    tap({"FightSystemOffer[1]/BuyButton", "ConfirmPanel/ExitButton", "FightSystemOffer[2]/BuyButton"});
    EXPECT_EQ(textAt("PurchaseButton/Price"), "53");
    tap({"PurchaseButton"});
    // The offer costs 75 less 30 percent, which is 52.5, and 52 are taken: 300 - 52 = 248.
    EXPECT_EQ(GameManager::getBossMoney(), 248);
    // Only one offer is left, so its path needs no number. It takes 150 and leaves 98.
    tap({"FightSystemOffer/BuyButton", "PurchaseButton"});

    reopen();
    EXPECT_EQ(GameManager::getBossMoney(), 98);
    EXPECT_EQ(CapoKeyManager::getLegendaryKeyAmount(), 5);
    const InstantBullets& voucher = InstantBulletsManager::availableItemsList.at(0);
    EXPECT_EQ(std::pair(voucher.name, voucher.durationInSeconds),
              std::pair(std::string("60m Instant Bullets"), 3600.f));
    openShop();
    EXPECT_TRUE(isVisible("SoldOutText"));
}

// The card says 52 and the question 53 for 52.5, and the till takes 52: the price greys as the till counts.
TEST_F(Keys, AnOfferThatTheBossMoneyDoesNotPayLooksGreyAsTheTillCountsIt) {
    KeyShop::renewOffersIfDue();
    offers() = {{InstantBullet, 60, 0, 150}, {RandomCapoShard, 5, 30, 75}};
    // One less than the 52 that will be taken.
    GameManager::setBossMoney(51);
    openShop();
    EXPECT_TRUE(looksGrey("FightSystemOffer[2]/BuyButton"));
    tap({"FightSystemOffer[2]/BuyButton"});
    EXPECT_TRUE(looksGrey("PurchaseButton"));
    tap({"PurchaseButton"});
    EXPECT_TRUE(engine::scenes().find("NotEnoughBossMoney"));
    EXPECT_EQ(GameManager::getBossMoney(), 51);

    GameManager::setBossMoney(52);
    wait(0.1);
    // The open page follows the new balance: 52 pay for this offer but not for the other one at
    // 150.
    EXPECT_FALSE(looksGrey("FightSystemOffer[2]/BuyButton"));
    EXPECT_TRUE(looksGrey("FightSystemOffer[1]/BuyButton"));
}

TEST_F(Keys, ThreeReRollsADayAndNewOffersTheNext) {
    GameManager::setBossMoney(1000);
    openShop();
    for (int roll = 0; roll < 3; ++roll) {
        tap({"RefreshPanel/Button", "PurchaseButton"});
    }
    // The day's three re-rolls are used up, so the tap must not even open the question. Together
    // they cost 350.
    tap({"RefreshPanel/Button"});
    EXPECT_FALSE(isVisible("ConfirmPanelReroll"));
    EXPECT_EQ(GameManager::getBossMoney(), 650);
    const auto lastOffers = offers();

    reopen();
    openShop();
    // Neither the offers nor the count of re-rolls may start afresh with a restart on the same
    // day.
    EXPECT_EQ(offers(), lastOffers);
    EXPECT_EQ(textAt("RefreshPanel/Button/Text"), "0/3");

    // The shop is closed before the clock moves a day on, so the next opening is what finds the
    // offers due.
    play("back\nwait 0.5\nclock +86400");
    openShop();
    EXPECT_NE(offers(), lastOffers);
    EXPECT_EQ(textAt("RefreshPanel/Button/Text"), "3/3");
}

TEST_F(Keys, SixtyOfAKindBringOneLegendary) {
    CapoKeyManager::addMasterKey(60);
    // One short of two uses, so the first takes 60 and the second must be refused at 59.
    CapoKeyManager::addLegendaryKey(119);
    CapoKeyManager::addCapoKey({"Loretta Vale", 60});
    openShop();

    // The last entry is used first: it vanishes when spent, and the places of the entries before
    // it stay as they are.
    tap({"KeyInventory[3]/BuyButton", "UseButton"});
    collect();
    tap({"KeyInventory[2]/BuyButton", "UseButton"});
    collect();
    tap({"KeyInventory[2]/BuyButton", "UseButton"});
    EXPECT_EQ(textAt("Progress/Text"), "59/60");
    tap({"UseKeyPanel/ExitButton", "KeyInventory[1]/BuyButton", "UseButton",
         "SelectCapoPanel/Scroll View/Viewport/Content/CapoCard[1]", "SelectButton"});

    reopen();
    // Vito's card and one for each use that went through. A random legendary that was already
    // owned would count as well, as a spare.
    EXPECT_EQ(cardsHeld(), 4);
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*capo("Loretta Vale")));
    // Random draws never bring Rocco, but master keys let the player choose him.
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*capo("Rocco Valtieri")));
    ASSERT_EQ(KeyShop::inventory().size(), 1U);
    EXPECT_EQ(KeyShop::inventory().front().amount, 59);
}

} // namespace
} // namespace game
