/*
 * Plays the revolver through its buttons and checks what the player sees against the money, spins
 * and rewards behind it. A test opens the page over the map, buys a spin, seeds the random
 * generator for the shot it wants, shoots, and then goes on to the next round, cashes out or dies.
 * The screen and SpinController work on the same spin and the same generator, which is why a test
 * can choose the outcome from outside. The last fixture opens the page over a business instead, to
 * check when the business is drawn.
 */
#include "engine/base/Random.h"
#include "engine/graphics/Canvas.h"
#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/minigames/revolver/SpinController.h"
#include "game/shop/ShopItemsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Kind = RevolverSpinSpinRewards;

/// The revolver over the map, played by taps.
class RevolverScene : public support::GameTest {
protected:
    // Both preferences are set before the map opens. The second marks the revolver as visited, so
    // the host's first words do not stand in the way of the taps.
    void SetUp() override {
        platform::preferences().setString("dataPrivacy", "checked");
        platform::preferences().setString("AlreadyRechedRevolverScene", "true");
        open("MapScene");
        wait(0.5);
    }

    void openRevolver() {
        SceneChangeManager::LoadSceneAdditive("RevolverScene");
        play("until RevolverPanel\nwait 0.6");
    }

    // The first tap only asks; the price is paid on the confirm panel. The waits let each panel
    // settle before the next tap.
    void buyForBossMoney() {
        play(R"(tap BuyButton1x
                wait 0.4
                tap ConfirmPanel/ConfirmButton
                wait 0.4)");
    }

    /// Seeds the draw so that the next shot hits that kind, then shoots and waits for the reward panel.
    void shootAt(Kind kind) {
        seedFor([&](const SpinReward& reward) { return reward.getRewardType() == kind; });
        shoot();
    }

    // A fresh cylinder holds no death bullet, so at least one round must be won before this is
    // called; otherwise no seed fits and the test fails.
    void shootDeath() {
        seedFor([](const SpinReward& reward) { return reward.isDeathBullet(); });
        shoot();
    }

    // The seed is set before this script runs, so the outcome holds only as long as nothing else
    // draws from the generator before the tap.
    void shoot() {
        play(R"(until ShootButton
                wait 0.4
                tap ShootButton
                until RewardPanel/NextButtonTransform/NextButton 8
                wait 0.4)");
    }

    // For a spin that is running: the exit then asks first, and the cash-out is chosen in that
    // panel. The script ends once the page is gone, so it can be opened again at once.
    void leaveThroughTheCashOut() {
        play(R"(tap TopNav/ExitButton
                until InterruptPanel/CashOutButton
                wait 0.4
                tap InterruptPanel/CashOutButton
                until-gone RevolverPanel)");
    }

    void next() { play("tap NextButtonTransform/NextButton\nwait 0.4"); }

    // Not for the sixth win, after which no SpinAgainButton comes and the wait would fail.
    void nextAndWaitForUpgrade() {
        next();
        play("until SpinAgainButton 6\nwait 1.6");
    }

    // Looks for a seed whose first number from range(0, 1001) hits a wanted chamber, then sets it
    // again, because the trial has used that number up. A spin must be running, as its present
    // cylinder decides the winner. FAIL leaves only this helper, so the caller's shot would still
    // follow.
    static void seedFor(const std::function<bool(const SpinReward&)>& wanted) {
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            engine::random().seed(seed);
            const auto& cylinder = SpinController::getActiveRevolverSpin().getRewardsInRevolver();
            const SpinReward* winner = SpinController::winnerOfDraw(cylinder, engine::random().range(0, 1001));
            if (winner && wanted(*winner)) {
                engine::random().seed(seed);
                return;
            }
        }
        FAIL() << "no seed draws that";
    }
};

TEST_F(RevolverScene, ASpinCashedOutAfterTwoRoundsPaysBothAtTheirRoundsValues) {
    GameManager::setBossMoney(1000);
    openRevolver();
    buyForBossMoney();
    EXPECT_EQ(GameManager::getBossMoney(), 700);

    shootAt(Kind::Safe);
    EXPECT_EQ(textAt("RewardPanel/RewardDescriptionText"), "Rare Safe");
    nextAndWaitForUpgrade();
    EXPECT_EQ(textAt("Trommel/Pin/RoundText"), "2");
    play("tap SpinAgainButton\nwait 0.5");
    shootAt(Kind::Chest);
    EXPECT_EQ(textAt("RewardPanel/RarityText"), "Rare");
    EXPECT_EQ(textAt("RewardPanel/RewardDescriptionText"), "Rare Chest");
    nextAndWaitForUpgrade();

    // Counted after both rounds and before the cash-out, so that only what the cash-out pays is
    // measured.
    const int rareSafes = ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe);
    play(R"(tap Buttons/CashOutButton
            until CongratulationsPanel/CollectButton
            wait 0.4)");
    // The safe was won in round 1 and so brings one, though the spin had gone on since. It is
    // there before the collect button is tapped.
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), rareSafes + 1);
    EXPECT_EQ(SpinController::availableSpins, 0);
    play("tap CongratulationsPanel/CollectButton\nwait 0.4");
    EXPECT_TRUE(isVisible("BuyButton1x"));
}

TEST_F(RevolverScene, TheShootButtonStandsWhollyOnTheScreenBesideThePricesRow) {
    GameManager::setBossMoney(300);
    openRevolver();
    // Measured before the purchase, because the price button is hidden while a spin runs.
    const engine::Rect prices = engine::findObject("BuyButton1x")->worldRect();
    buyForBossMoney();
    play("until ShootButton");
    const engine::Rect shoot = engine::findObject("ShootButton")->worldRect();
    EXPECT_GE(shoot.min.y, 0);
    EXPECT_NEAR(shoot.center().y, prices.center().y, 1);
}

TEST_F(RevolverScene, ADeathRoundLosesTheSpinAndResetsTheCylinder) {
    GameManager::setBossMoney(300);
    openRevolver();
    buyForBossMoney();
    shootAt(Kind::InstantCash);
    EXPECT_EQ(textAt("RewardPanel/RewardDescriptionText"), "1h Instant Cash");
    nextAndWaitForUpgrade();
    play("tap SpinAgainButton\nwait 0.5");
    shootDeath();
    EXPECT_EQ(textAt("RewardPanel/RarityText"), "Game over");
    EXPECT_FALSE(isVisible("RewardPanel/CongratulationsText"));
    EXPECT_EQ(SpinController::availableSpins, 0);
    next();
    play("until BuyButton1x 4\nwait 1");
    EXPECT_EQ(textAt("Trommel/Pin/RoundText"), "1");
    // The hour of cash won in round 1 is lost with the spin: wins are paid by a cash-out, not by
    // the shot.
    EXPECT_TRUE(InstantCashManager::getInstance().availableItemsList.empty());
}

TEST_F(RevolverScene, SixWonRoundsLeaveOnlyTheCashOut) {
    GameManager::setBossMoney(300);
    openRevolver();
    buyForBossMoney();
    for (const Kind kind :
         {Kind::PowerUp, Kind::CardPack, Kind::Safe, Kind::Chest, Kind::InstantCash, Kind::InstantBullet}) {
        shootAt(kind);
        // The last win leads to no further round, so its reward panel is closed below with a wait
        // for the cash-out instead.
        if (kind == Kind::InstantBullet) break;
        nextAndWaitForUpgrade();
        play("tap SpinAgainButton\nwait 0.5");
    }
    next();
    play("until CashOutButton 6\nwait 1.6");
    EXPECT_FALSE(isVisible("SpinAgainButton"));
    EXPECT_EQ(textAt("Trommel/Pin/RoundText"), "6");
    play("tap Buttons/CashOutButton\nuntil CongratulationsPanel/CollectButton");
    EXPECT_EQ(ShopItemsManager::legendaryCardPacks, 0);
    // The pack was won in round 2 and the chest in round 4, so the pack is a rare one while the
    // chest is legendary; the sixth round raises neither.
    EXPECT_EQ(ShopItemsManager::rareCardPacks, 1);
    EXPECT_EQ(ChestManager::legendarychests, 1);
}

TEST_F(RevolverScene, ASpinCutOffByARestartIsPlayedAgainForFree) {
    GameManager::setBossMoney(300);
    openRevolver();
    buyForBossMoney();
    shootAt(Kind::Chest);
    SaveLoadManager::saveGameAndScene();

    restart();
    platform::preferences().setString("dataPrivacy", "checked");
    open("MapScene");
    wait(0.5);
    // The 300 stay paid after the restart. The balance is 0, so the spin found running below
    // cannot have been bought again.
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    openRevolver();
    EXPECT_TRUE(SpinController::spinIsRunning());
    EXPECT_TRUE(isVisible("ShootButton"));
    EXPECT_EQ(GameManager::getBossMoney(), 0);

    // Leaving before the first shot keeps the spin for the next visit, and pays nothing.
    leaveThroughTheCashOut();
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_EQ(SpinController::availableSpins, 1);
}

TEST_F(RevolverScene, NoOrderOfTapsPaysBackMoreThanWasPaid) {
    GameManager::setBossMoney(450);
    ShopItemsManager::revolverTickets = 1;
    openRevolver();

    buyForBossMoney();
    EXPECT_FALSE(isVisible("BuyButton1x"));
    // 450 - 300 = 150, too little for a second spin at the full price.
    EXPECT_EQ(GameManager::getBossMoney(), 150);
    EXPECT_EQ(SpinController::availableSpins, 1);

    // Leaving before the first shot gives back the 300 and no more.
    leaveThroughTheCashOut();
    EXPECT_EQ(GameManager::getBossMoney(), 450);

    openRevolver();
    play(R"(tap BuyButton1xTicket
            wait 0.4
            tap ConfirmPanelTicket/ConfirmButton
            wait 0.3)");
    EXPECT_EQ(ShopItemsManager::revolverTickets, 0);
    shootAt(Kind::Chest);
    nextAndWaitForUpgrade();
    play("tap SpinAgainButton\nwait 0.5");
    shootDeath();
    // The exit lies under the shot's outcome, which takes a tap there.
    EXPECT_THROW(play("tap TopNav/ExitButton"), std::exception);
    // Gives the panel time to appear, had the tap reached the exit after all.
    play("wait 0.4");
    EXPECT_FALSE(isVisible("InterruptPanel/CashOutButton"));
    next();
    // The ticket's spin was lost to the death bullet, so neither the ticket nor any money comes
    // back.
    EXPECT_EQ(GameManager::getBossMoney(), 450);
    EXPECT_EQ(ShopItemsManager::revolverTickets, 0);
    EXPECT_EQ(SpinController::availableSpins, 0);
}

TEST_F(RevolverScene, ASpinThatTheBossMoneyDoesNotPayLooksGreyAndItsTapSaysSo) {
    GameManager::setBossMoney(200);
    openRevolver();
    // 200 lies between the two prices: short of the 300 for a full spin, enough for the 150 at
    // half price.
    EXPECT_TRUE(looksGrey("BuyButton1x"));
    EXPECT_FALSE(looksGrey("BuyButtonHalfPrice"));
    play(R"(tap BuyButton1x
            wait 0.4)");
    // Grey buttons still take taps. The first opens the confirm panel as usual, and only the
    // second leads to the message, with nothing deducted.
    EXPECT_TRUE(looksGrey("ConfirmPanel/ConfirmButton"));
    play(R"(tap ConfirmPanel/ConfirmButton
            wait 0.4)");
    EXPECT_TRUE(isVisible("Dialogs/NotEnoughBossMoney"));
    EXPECT_EQ(GameManager::getBossMoney(), 200);
}

TEST_F(RevolverScene, TheHalfPriceSpinIsSoldOnceAUtcDay) {
    GameManager::setBossMoney(600);
    openRevolver();
    play(R"(tap BuyButtonHalfPrice
            wait 0.4
            tap ConfirmPanel/ConfirmButton
            wait 0.4)");
    // 600 - 150 = 450.
    EXPECT_EQ(GameManager::getBossMoney(), 450);
    EXPECT_FALSE(isVisible("BuyButtonHalfPrice"));
    leaveThroughTheCashOut();
    openRevolver();
    // Cashing out before a shot does not bring the offer back; the day's sale stays used.
    EXPECT_FALSE(isVisible("BuyButtonHalfPrice"));
    play("clock +86400");
    // 86400 seconds are one day. The page is closed and opened anew, so the offer is judged by the
    // new date.
    SceneChangeManager::UnloadScene(engine::scenes().active());
    wait(1);
    openRevolver();
    EXPECT_TRUE(isVisible("BuyButtonHalfPrice"));
}

/// The revolver over a business, whose screen lies whole beneath the page.
class RevolverOverABusiness : public support::GameTest {
protected:
    void SetUp() override {
        platform::preferences().setString("dataPrivacy", "checked");
        platform::preferences().setString("AlreadyRechedRevolverScene", "true");
        open("Scene_A1");
        wait(0.5);
    }

    // The business counts as drawn while its canvas is enabled; its objects stay loaded under the
    // page either way.
    static bool businessDrawn() { return engine::getObject("Canvas").get<engine::Canvas>().isEnabled(); }
};

TEST_F(RevolverOverABusiness, TheBusinessStopsDrawingWhileThePageCoversItAndIsBackOnceItCloses) {
    ASSERT_TRUE(businessDrawn());
    SceneChangeManager::LoadSceneAdditive("RevolverScene");
    play("until RevolverPanel\nwait 0.6");
    EXPECT_FALSE(businessDrawn());
    // No spin is running, so the exit closes the page without asking, unlike in the cash-out
    // helper above.
    play("tap TopNav/ExitButton\nuntil-gone RevolverPanel");
    EXPECT_TRUE(businessDrawn());

    // Unloaded without its closing clip, as when the shop takes its place, the page still gives the business back.
    SceneChangeManager::LoadSceneAdditive("RevolverScene");
    play("until RevolverPanel\nwait 0.6");
    EXPECT_FALSE(businessDrawn());
    SceneChangeManager::UnloadScene(engine::scenes().active());
    // The canvas is checked only after the unloading has had time to finish.
    wait(0.5);
    EXPECT_TRUE(businessDrawn());
}

} // namespace
} // namespace game
