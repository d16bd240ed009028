/*
 * Buys capo packs by taps and checks that the capos come with the payment, not with the page or
 * the reveal that shows them. The cards held are compared with the one card that Vito starts with.
 */
#include "CapoTest.h"
#include "game/capos/cards/CapoReveal.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/shop/ShopItemsManager.h"

namespace game {
namespace {

using Packs = CapoTest;

TEST_F(Packs, TheGiantPackShowsTwoCaposInTurn) {
    show("CapoOfferPanel");
    tap({"Giant/BuyButton", "ConfirmButton", "PurchaseSheet/BuyButton"});
    // Both capos are already granted before the first is collected: 1 + 2 = 3, and collecting adds
    // nothing.
    EXPECT_EQ(cardsHeld(), 3);
    tap({"OkButton"});
    collect();
    collect();
    EXPECT_FALSE(CapoReveal::isOpen());
    EXPECT_FALSE(isVisible("Packs/Giant") || isVisible("BonusCapoPanel"));
    EXPECT_EQ(cardsHeld(), 3);
}

TEST_F(Packs, TheHubsOfferOpensTheShopOnTheBigPack) {
    FightMenuPanelController::openWithOffer = true;
    show("CapoOfferPanel");
    EXPECT_TRUE(isVisible("BigConfirm/ConfirmButton"));
    EXPECT_FALSE(FightMenuPanelController::openWithOffer);
}

TEST_F(Packs, ACancelledPackTakesNothingFromTheNextPurchase) {
    show("CapoOfferPanel");
    tap({"Big/BuyButton", "ConfirmButton", "PurchaseSheet/CancelButton", "BigConfirm/ExitButton"});
    tap({"Small/BuyButton", "ConfirmButton", "PurchaseSheet/BuyButton", "OkButton"});
    EXPECT_TRUE(ShopItemsManager::smallCapoOfferPack);
    EXPECT_FALSE(CapoReveal::isOpen());
    // A capo still waiting from the cancelled pack would make this 2.
    EXPECT_EQ(cardsHeld(), 1);
}

TEST_F(Packs, APaidCapoComesEvenIfThePageIsGone) {
    ShopItemsManager::didFirstPurchase = true;
    show("CapoOfferPanel");
    tap({"Big/BuyButton", "ConfirmButton"});
    // The page goes while the purchase sheet is still open, so the grant must not depend on it.
    engine::getObject("CapoOfferPanel(Clone)").destroy();
    tap({"PurchaseSheet/BuyButton"});

    reopen();
    ASSERT_EQ(CapoManager::getAmountOfCapos(), 2);
    EXPECT_EQ(CapoManager::ownedCapoList.back()->capoRarityType, Rarity::Legendary);
}

} // namespace
} // namespace game
