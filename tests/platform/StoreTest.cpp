/*
 * Takes purchases through the store without any sheet on screen: a test answers in the player's
 * place or sets an outcome in advance. The answers reach the fixture's list on a later frame, so a
 * test runs a frame before it reads them.
 */
#include "platform/store/Store.h"
#include "PlatformTest.h"
#include "platform/files/DataFolder.h"

namespace platform {
namespace {

class StoreTest : public PlatformTest {
protected:
    StoreTest() { openStore(); }

    static void openStore() {
        // The last product has no price that the store knows, which one test relies on to see its
        // purchase fail. A restart makes a new store, so this has to be called again after one.
        store().initialise({{"bm300"}, {"removeads", ProductKind::NonConsumable}, {"unpriced"}}, {});
    }

    void buy(std::string_view id) {
        store().purchase(id, [this](const Purchase& purchase) { purchases.push_back(purchase); });
    }

    std::vector<Purchase> purchases;
};

TEST_F(StoreTest, EachPurchaseWaitsForItsOwnSheetAndIsAnsweredOnALaterFrame) {
    buy("bm300");
    buy("removeads");
    frame();
    EXPECT_EQ(store().productOnSheet()->priceText, "$2.99");
    store().answerSheet(PurchaseOutcome::Completed);
    // The first answer makes way for the second sheet at once, so this one goes to "removeads"
    // with no frame between. Both results still wait for the next frame.
    store().answerSheet(PurchaseOutcome::Cancelled);
    EXPECT_TRUE(purchases.empty());
    frame();

    ASSERT_EQ(purchases.size(), 2);
    EXPECT_EQ(purchases[0].outcome, PurchaseOutcome::Completed);
    EXPECT_NE(purchases[0].transactionId, "");
    EXPECT_EQ(purchases[1].outcome, PurchaseOutcome::Cancelled);
    EXPECT_FALSE(store().find("removeads")->owned);
}

TEST_F(StoreTest, OnlyNonConsumablesStayOwnedThroughANewGame) {
    store().setAutomaticOutcome(PurchaseOutcome::Completed);
    buy("bm300");
    buy("removeads");
    // No frame has run since the purchases, so what is owned must not depend on the answer having
    // been delivered. It must also be kept outside the saves removed here.
    saves().removeAll();
    restart();
    openStore();
    EXPECT_FALSE(store().find("bm300")->owned);
    EXPECT_TRUE(store().find("removeads")->owned);
}

TEST_F(StoreTest, WhatCannotBeSoldOrRecordedFails) {
    store().setAutomaticOutcome(PurchaseOutcome::Completed);
    // The first two products fail without a write, so the armed failure is left for "removeads".
    // Its purchase cannot be recorded and therefore fails, instead of being owned until the next
    // start.
    dataFolder().disk().failAt(Disk::Step::Write);
    for (const char* id : {"unknown", "unpriced", "removeads"})
        buy(id);
    frame();

    ASSERT_EQ(purchases.size(), 3);
    for (const Purchase& purchase : purchases)
        EXPECT_EQ(purchase.outcome, PurchaseOutcome::Failed);
    EXPECT_FALSE(store().find("removeads")->owned);
}

TEST_F(StoreTest, ForcedFailuresEndWithoutASheetAndThenTheStoreSellsAgain) {
    // The two forced failures use up the count, so the third purchase gets a sheet and can be
    // answered.
    store().failNextPurchases(2);
    buy("bm300");
    buy("removeads");
    frame();
    EXPECT_FALSE(store().productOnSheet());
    buy("removeads");
    frame();
    store().answerSheet(PurchaseOutcome::Completed);
    frame();

    ASSERT_EQ(purchases.size(), 3);
    EXPECT_EQ(purchases[0].outcome, PurchaseOutcome::Failed);
    EXPECT_EQ(purchases[1].outcome, PurchaseOutcome::Failed);
    EXPECT_EQ(purchases[1].transactionId, "");
    EXPECT_EQ(purchases[2].outcome, PurchaseOutcome::Completed);
    EXPECT_TRUE(store().find("removeads")->owned);
}

} // namespace
} // namespace platform
