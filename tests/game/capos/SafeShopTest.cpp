/*
 * Plays the safe shop the way a player does, by tapping a shelf button and then the buy button of
 * the panel it opens, and checks prices, grey buttons and the cards drawn. State is set straight
 * on static counters such as the boss money, bullets and golden safes before the shop or inventory
 * opens, or while it is open. Several tests end with reopen(), so that what they count afterwards
 * has survived a restart. A fresh game without fillSquad() starts with one card, which the card
 * counts include.
 */
#include "CapoTest.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "game/capos/cards/CapoReveal.h"
#include "game/capos/inventory/CapoInventoryController.h"
#include "game/capos/safes/SafePanelController.h"
#include "game/capos/safes/Safes.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/shop/ShopItemsManager.h"

namespace game {
namespace {

class SafeShop : public CapoTest {
protected:
    // The chapter is set before the panel is shown, so the shop opens with it. The tests here use
    // chapter 5 for the legendary, class and bullet safes, 3 for the free safe and 0 where the
    // rare safe is enough.
    void openShop(int chapter) {
        StoryQuestManager::chapterCounter = chapter;
        show("SafeShopPanel 1");
    }
};

TEST_F(SafeShop, EachKindOpensForItsPriceAndStaysAfterARestart) {
    fillSquad();
    GameManager::setBossMoney(1450);
    BulletManager::bullets = 2'500'000;
    openShop(5);

    tap({"CommonSafe/BuyButton", "ButtonPanel/BuyButton"});
    collect();
    for (const char* safe : {"RareSafe/BuyButton", "LegendarySafe/BuyButton", "BulletSafe/BuyButton"}) {
        tap({safe, "ButtonPanel/BuyButton"});
        collect();
    }
    // The first bullet safe took 2,000,000 of the 2,500,000 bullets and the next one costs 3M, so
    // the 500,000 left make the button grey and its tap opens nothing.
    EXPECT_EQ(textAt("BulletSafe/BuyButton/Price"), "3M");
    EXPECT_TRUE(looksGrey("BulletSafe/BuyButton"));
    tap({"BulletSafe/BuyButton"});
    EXPECT_FALSE(isVisible("ConfirmSafePanel")) << "a bullet safe that the bullets do not pay takes no tap";

    tap({"ClassSafe/BuyButton", "ClassSafe/Buffer", "ButtonPanel/BuyButton"});
    play("until CollectButton\nwait 1");
    const std::string name = textAt("CapoNameText");
    EXPECT_EQ(capo(name)->capoClass, CapoClass::Buffer);

    reopen();
    EXPECT_EQ(cardsHeld(), 10);
    // The rare, legendary and class safes together took 1400 of the 1450. The common and bullet
    // safes took no boss money.
    EXPECT_EQ(GameManager::getBossMoney(), 50);
    EXPECT_EQ(BulletManager::bullets, 500'000);
    EXPECT_EQ(ShopItemsManager::legendarySafeCounter, 2);
}

TEST_F(SafeShop, NoDoubleTapBackKeyOrQuitLosesOrDoublesAnything) {
    GameManager::setBossMoney(1000);
    openShop(0);
    tap({"RareSafe/BuyButton"});
    auto& shop = *engine::findAny<SafePanelController>();
    play("tap ButtonPanel/BuyButton");
    // The second buy is called on the controller straight after the tap, with no wait between, so
    // it arrives while the first is under way. A second charge would leave 600 instead of 800.
    shop.handleBuyButtonClick();
    play("wait 0.5\nback\nwait 0.5\nback\nwait 0.5");
    EXPECT_TRUE(CapoReveal::isOpen());
    EXPECT_TRUE(SafePanelController::isSafePanelOpen);

    // The restart comes while the reveal is still open and nothing has been collected. The drawn
    // card must be saved by then, giving two cards with the one held from the start.
    reopen();
    EXPECT_EQ(GameManager::getBossMoney(), 800);
    EXPECT_EQ(cardsHeld(), 2);
}

TEST_F(SafeShop, OpenAllShowsEveryCardAndTheInventoryFollows) {
    ShopItemsManager::goldenSafes = 3;
    CapoInventoryController::SetLoadSafeShopOnTop();
    openInventory();
    EXPECT_EQ(textAt("RareSafe/BuyButton/Price"), "3/1");
    EXPECT_FALSE(isVisible("LegendarySafe") || isVisible("CommonSafe") || isVisible("KeyOffers"));

    tap({"RareSafe/BuyButton", "OpenAllButton"});
    // Card 3 must exist because one tap on open all spends all three golden safes. With none left
    // the button changes from "3/1" back to the price of 200, and the inventory counts 1 + 3 = 4
    // of 32.
    play("until CollectButton\nwait 0.5\nexpect OpenAllPanel/ScrollView/Viewport/Content/CapoCard[3]/Level x1");
    play("back\nwait 0.5");
    EXPECT_EQ(textAt("RareSafe/BuyButton/Price"), "200");
    play("back\nwait 0.5");
    EXPECT_EQ(textAt("CapoAmount/AmountText"), "4/32");
    EXPECT_FALSE(SafePanelController::isSafePanelOpen);
}

TEST_F(SafeShop, ASafeThatTheBossMoneyDoesNotReachLooksGreyOnTheShelfAndOnItsPanel) {
    openShop(5);
    for (const char* safe : {"RareSafe", "LegendarySafe", "ClassSafe"}) {
        const int price = engine::toInt(Safes::getPriceForSafe(engine::parseEnum<SafeRarityTypes>(safe).value()));
        // The last two amounts sit on either side of the limit: for the rare safe at 200, 199 is
        // grey and 200 is not, as a price that is exactly met can be paid.
        for (const int held : {30, 170, 420, price - 1, price}) {
            SCOPED_TRACE(fmt::format("{} for {} with {}", safe, price, held));
            GameManager::setBossMoney(held);
            wait(0.1);
            const bool grey = held < price;
            EXPECT_EQ(looksGrey(std::string(safe) + "/BuyButton"), grey);
            tap({std::string(safe) + "/BuyButton"});
            EXPECT_EQ(looksGrey("ButtonPanel/BuyButton"), grey);
            tap({"ConfirmSafePanel/ExitButton"});
        }
    }

    // The wallet that changes under an open panel colours its price again.
    GameManager::setBossMoney(30);
    tap({"RareSafe/BuyButton"});
    EXPECT_TRUE(looksGrey("ButtonPanel/BuyButton"));
    // 30 + 170 is exactly the rare safe's 200, so the button must lose its grey while the panel
    // stays open.
    GameManager::addBossMoney(170);
    wait(0.1);
    EXPECT_FALSE(looksGrey("ButtonPanel/BuyButton"));
}

TEST_F(SafeShop, WithoutTheMoneyNothingIsDrawn) {
    GameManager::setBossMoney(199);
    openShop(0);
    tap({"RareSafe/BuyButton", "ButtonPanel/BuyButton"});
    EXPECT_TRUE(engine::scenes().find("NotEnoughBossMoney"));
    EXPECT_EQ(cardsHeld(), 1);
    EXPECT_EQ(GameManager::getBossMoney(), 199);
}

TEST_F(SafeShop, TheFreeSafeNeedsItsWholeVideoAndThenADay) {
    openShop(3);
    // Closing the video early draws nothing and leaves the panel open, so the next tap starts from
    // its buy button again.
    tap({"CommonSafe/BuyButton", "ButtonPanel/BuyButton", "TitleCard/CloseButton"});
    EXPECT_EQ(cardsHeld(), 1);
    tap({"ButtonPanel/BuyButton"});
    collect();
    EXPECT_EQ(cardsHeld(), 2);
    wait(0.1);
    EXPECT_EQ(textAt("CommonSafe/BuyButton/Price"), TimeSpanToString(countdownLeft(Safes::freeSafeWaitSeconds())));
    // The shelf writes the wait as it changes, not first the free safe's word and then the wait on every frame.
    const auto& waitText = engine::getComponent<engine::Text>("CommonSafe/BuyButton/Price");
    const auto layOut = engine::stage().onPreferredSizeChanged;
    int rewrites = 0;
    // The hook is wrapped for the count and still calls the old one, so layout goes on as before.
    // It must be put back after the frames, as the lambda refers to locals of this test.
    engine::stage().onPreferredSizeChanged = [&](engine::Graphic& graphic) {
        if (&graphic == &waitText) ++rewrites;
        layOut(graphic);
    };
    frames(20);
    engine::stage().onPreferredSizeChanged = layOut;
    EXPECT_LE(rewrites, 1) << "once a second at most, over 20 frames";

    // A clock set back puts the safe off no longer than its day.
    play("clock -7200");
    // With the clock two hours back, a plain difference would leave almost 26 hours to wait. The
    // wait is held to a day, hence 23h 59m.
    tap({"CommonSafe/BuyButton", "ButtonPanel/BuyButton"});
    EXPECT_TRUE(textAt("Content/Free").starts_with("Next free safe in 23h 59m"));
    EXPECT_FALSE(isVisible("TitleCard"));

    // 93600 seconds are 26 hours: the day's wait and the two hours taken off above.
    play("clock +93600\nwait 0.1");
    EXPECT_EQ(textAt("CommonSafe/BuyButton/Price"), "Free");
    // With removeads set, the tap draws the card at once, so no video is closed and no collect()
    // is needed before the count.
    ShopItemsManager::removeads = true;
    tap({"ButtonPanel/BuyButton"});
    EXPECT_EQ(cardsHeld(), 3);
}

} // namespace
} // namespace game
