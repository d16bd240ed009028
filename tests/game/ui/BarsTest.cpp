/*
 * Checks which buttons, counters and offers the bars show as the player advances, and how they
 * react to taps and passing time. Most tests first put progress into static game state through
 * reopenAt, which saves it and opens the scene again, then drive the screen with small play
 * scripts and look at what is visible. The order matters, because a value set after the scene
 * opens may be missed by bars that have already started.
 */
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/ExternGUIButtonController.h"
#include "game/ui/bars/FastForwardButton.h"
#include "game/ui/bars/OfferButtons.h"
#include "game/ui/bars/SwitchCamera.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Bars : public support::GameTest {
protected:
    Bars() { open("BarsBusiness"); }

    /// The bars decide what to show when they start.
    static void reopenAt(int tutorialStep, int chaptersDone = 0, int chapterPoints = 0) {
        // The quest counters are overwritten too, so a call that gives only a step, such as
        // reopenAt(46), also puts chapters and points back to 0. Both saves come before the scene
        // opens.
        TutorialSettings::SetInt(firstSceneId, tutorialStep);
        StoryQuestManager::chapterCounter = chaptersDone;
        StoryQuestManager::chapterPoints = chapterPoints;
        StoryQuestManager::saveQuestsToJson();
        ShopItemsManager::SaveShopItemsToJSON();
        open("BarsBusiness");
        wait(0.3);
    }

    // Negative hours put the end in the past, so -1 makes an offer that ran out an hour ago. Only
    // the value in memory changes here; reopenAt saves it.
    static void endOfferIn(IAPOffers offer, double hours) {
        ShopItemsManager::setPackageTimeStamp(engine::WallClock::utcNow().addHours(hours), offer);
    }
    // 0 is the bottom end of the view and 1 the top.
    static float scrollPosition() { return engine::getComponent<engine::ScrollView>("Scroll View").verticalPosition(); }
};

TEST_F(Bars, GrowWithThePlayer) {
    struct Stage {
        int tutorialStep, chaptersDone, chapterPoints;
        std::string shown;
    };
    // The last three rows hold the step at 0 and vary the chapters alone: bullets appear at 7
    // points in chapter count 1, not at 6, and at count 2 they need no points.
    const Stage stages[] = {
        {22, 0, 0, ""},
        {37, 0, 0, "ScrollUp;"},
        {39, 0, 0, "ScrollUp;HeadQuarterButton;"},
        {40, 0, 0, "ScrollUp;HeadQuarterButton;MapButton;SUPERCASH BACKGROUND;"},
        {0, 1, 6, "SUPERCASH BACKGROUND;"},
        {0, 1, 7, "SUPERCASH BACKGROUND;BULLETS;"},
        {0, 2, 0, "SUPERCASH BACKGROUND;BULLETS;"},
    };
    for (const Stage& stage : stages) {
        reopenAt(stage.tutorialStep, stage.chaptersDone, stage.chapterPoints);
        std::string shown;
        // The names are joined in this order, each with a semicolon, so the expected strings in
        // the table must keep the same order.
        for (const std::string name :
             {"ScrollUp", "HeadQuarterButton", "MapButton", "SUPERCASH BACKGROUND", "BULLETS"}) {
            if (engine::findObject(name)) shown += name + ";";
        }
        EXPECT_EQ(shown, stage.shown);
    }
}

TEST_F(Bars, TheCountersKeepUpWhileTheGameStandsStill) {
    reopenAt(46);
    // With game time stopped, the counters can reach the new amounts only if they don't run on
    // scaled time. The script's own wait still passes.
    engine::clock().setTimeScale(0);
    GameManager::setBossMoney(12000);
    GameManager::setCashMoney(Location::Location1, 12000);
    play("wait 0.6\nexpect SuperCashText 12000\nexpect CashText 12K");
}

TEST_F(Bars, TheMapButtonOpensAndClosesItsChoices) {
    reopenAt(46);
    play("tap MapButton\nwait 0.3");
    EXPECT_TRUE(isVisible("WorldMapButton"));
    play("tap MapButton\nwait 0.3");
    EXPECT_FALSE(isVisible("WorldMapButton"));
    play("tap MapButton\nwait 0.3");
    EXPECT_TRUE(isVisible("CityMapButton"));
}

TEST_F(Bars, AreDeafWhileAFloorUnlocks) {
    auto& buttons = engine::getComponent<ExternGUIButtonController>("Game_UI");
    buttons.handleButtons(false);
    wait(0.3);
    const engine::Vec2 point = engine::getObject("Settings Button").worldRect().center();
    // World y grows upwards and the tap's y downwards, so it is flipped on a height of 2160: a
    // centre at y 2000 is tapped at 160.
    play(fmt::format("tap {:.0f} {:.0f}\nwait 0.5", point.x, 2160 - point.y));
    EXPECT_EQ(engine::scenes().count(), 1);

    buttons.handleButtons(true);
    play(fmt::format("tap {:.0f} {:.0f}\nuntil-scene SettingsScene 1", point.x, 2160 - point.y));
}

TEST_F(Bars, ARaidDoesNotCallForDefenceWithoutASecondFloor) {
    CapoAttackController::floorBlockadeActive = true;
    // BusinessBars waits just as long and does see the button once two floors are open, so its
    // absence here is not a matter of waiting too briefly.
    wait(5.5);
    EXPECT_FALSE(isVisible("DefendButton"));
}

TEST_F(Bars, TheViewGlidesToEitherEndUnlessATouchStopsIt) {
    reopenAt(46);
    play("tap ScrollDown\nwait 2");
    EXPECT_NEAR(scrollPosition(), 0, 0.001);
    EXPECT_FALSE(scripts<SwitchCamera>().camMoveActive());

    // The glide still counts as active right after this first touch. Two seconds after the second
    // touch, time enough for a whole glide, the view must still be short of the top.
    play("tap ScrollUp\nwait 0.1\ntap 540 1000");
    EXPECT_TRUE(scripts<SwitchCamera>().camMoveActive());
    play("wait 0.3\ntap 540 1000\nwait 2");
    EXPECT_LT(scrollPosition(), 0.95);
    play("tap ScrollUp\nwait 2");
    EXPECT_NEAR(scrollPosition(), 1, 0.001);
}

TEST_F(Bars, TheFastForwardIconFillsDuringTheCooldown) {
    auto& button = engine::getComponent<FastForwardButton>("FastForwardButton");
    const auto& icon = button.get<engine::Image>("FastForwardButtonLoadingBar");
    button.SetButtonState(FastForwardButton::BUTTONSTATE::cooldown);
    button.SetCooldownFactor(0.25f);
    // The icon is given a few frames to take over the new state and factor before it is read.
    frames(3);
    EXPECT_NEAR(icon.fillAmount(), 0.25, 0.01);
    button.SetButtonState(FastForwardButton::BUTTONSTATE::idle);
    frames(3);
    EXPECT_EQ(icon.fillAmount(), 1);
}

TEST_F(Bars, OffersThatRunOutHandOnToTheNext) {
    // The capo offer has already run out when the bars start, so its follower, MightyCapoOffer, is
    // the one shown.
    endOfferIn(IAPOffers::CapoOffer, -1);
    reopenAt(46);
    EXPECT_TRUE(isVisible("SafeOffer"));
    EXPECT_TRUE(isVisible("MightyCapoOffer"));
    EXPECT_FALSE(isVisible("StarterPack"));

    // No reopening here: the running bars must notice by themselves that the safe offer is over.
    play("clock +90000\nwait 5");
    EXPECT_FALSE(isVisible("SafeOffer"));
    reopenAt(46);
    // The countdown has just begun from a full day, so the starter pack was started by this
    // reopening and not earlier.
    EXPECT_EQ(textAt("StarterPack"), "23h:59m");
    EXPECT_FALSE(isVisible("MightyCapoOffer"));

    TutorialSettings::SetInt("StarterOffer", 1);
    play("clock +90000");
    reopenAt(46);
    EXPECT_FALSE(isVisible("MightyCapoOffer")) << "a bought offer hands on nothing";
}

TEST_F(Bars, TheFightBarTellsWhenALockedFeatureOpens) {
    StoryQuestManager::chapterCounter = 1;
    loadXml(R"xml(<Canvas name="Hub" order="10">
                    <Object name="FightMenuPanel(Clone)" anchor="fill"><Include template="ui/FightBar"/></Object>
                  </Canvas>)xml");
    // Both notes use the object name NotEnoughCash. A note stays for three seconds, so the wait of
    // 3 lets the first one go before the second is looked up.
    play(R"(wait 0.3
            tap GearInventoryButton
            wait 0.3
            expect NotEnoughCash "Opens in chapter 3"
            wait 3
            tap BulletsButton
            wait 0.3
            expect NotEnoughCash "Opens in chapter 4")");

    // The mark must be missing first, otherwise its appearance after the safe is added would show
    // nothing.
    EXPECT_FALSE(isVisible("SafeInventoryButton/ExclamationMark"));
    ShopItemsManager::addSafe(SafeRarityTypes::LegendarySafe, 1);
    frames();
    EXPECT_TRUE(isVisible("SafeInventoryButton/ExclamationMark"));
}

} // namespace
} // namespace game
