#include "engine/base/WallClock.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/Button.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/idle/flow/Lift.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/QuestPictures.h"
#include "game/ui/bars/ExternGUIButtonController.h"
#include "support/GameTest.h"
#include "support/Pages.h"

#include <gmock/gmock.h>
#include <set>

namespace game {
namespace {

/// The bars in the businesses that ship.
class BusinessBars : public support::GameTest {
protected:
    BusinessBars() { open("Scene_A1"); }

    static void enter(std::string_view scene) {
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        ShopItemsManager::SaveShopItemsToJSON();
        open(scene);
        wait(0.5);
    }
};

TEST_F(BusinessBars, SkippingTheTutorialBringsTheHiddenButtons) {
    EXPECT_FALSE(isVisible("MapButton"));
    SceneChangeManager::LoadSceneAdditive("SettingsScene");
    play(R"(wait 0.5
            tap TutorialOff
            until-gone Settings_UI
            until MapButton
            until HeadQuarterButton)");
}

TEST_F(BusinessBars, ARaidCallsForDefenceOnceThereIsASecondFloor) {
    StoryQuestManager::chapterCounter = 1;
    StoryQuestManager::saveQuestsToJson();
    FightLevelManager::level = 2;
    FightSystemPersistency::saveToJson();
    enter("Scene_A1");
    while (IdleManager::current()->floorStack().getNumUnlockedFloors() < 2) {
        IdleManager::current()->floorStack().UnlockFloor();
        wait(4);
    }
    CapoAttackController::floorBlockadeActive = true;
    wait(5.5);
    EXPECT_TRUE(isVisible("DefendButton"));
}

TEST_F(BusinessBars, WhileAFloorOpensTheBoostButtonsAreNotSeen) {
    enter("Scene_A1");
    auto& buttons = engine::getComponent<ExternGUIButtonController>("Game_UI");
    const auto alphaOf = [](std::string_view path) {
        const auto group = engine::getObject(path).find<engine::CanvasGroup>();
        return group ? group->alpha() : 1;
    };
    buttons.handleButtons(false);
    EXPECT_EQ(alphaOf("AdBoostButton/Button"), 0);
    EXPECT_EQ(alphaOf("FastForwardButton/Button"), 0);
    EXPECT_EQ(alphaOf("ShopButton"), 1);
    EXPECT_FALSE(engine::getObject("ShopButton").get<engine::Button>().looksGrey());

    buttons.handleButtons(true);
    EXPECT_EQ(alphaOf("AdBoostButton/Button"), 1);
}

TEST_F(BusinessBars, TheBarsPlaceIsFilledWhileTheTutorialHidesTheBar) {
    EXPECT_FALSE(isVisible("BottomNavBarPanel"));
    EXPECT_TRUE(isVisible("BottomBarGround"));
}

TEST_F(BusinessBars, ButtonsOpenTheirPanelsAndTheBackKeyReturns) {
    enter("Scene_A1");
    const std::pair<std::string, std::string> ways[] = {
        {"Settings Button", "SettingsScene"},
        {"ShopButton", "ShopScene"},
        {"SUPERCASH BACKGROUND", "ShopScene"},
        {"TutorialExplanation", "TutorialExplanation"},
    };
    for (const auto& [button, scene] : ways) {
        play("tap \"" + button + "\"\nuntil-scene " + scene + " 1\nwait 0.5\nback\nwait 0.5");
        EXPECT_EQ(engine::scenes().count(), 1) << button;
    }
    play("tap TutorialExplanation\nuntil ExitButton 1\ntap ExitButton\nuntil-gone TutorialExplanationPanel 1");
}

TEST_F(BusinessBars, OnlyTheCitysOwnPackageIsOfferedUntilItIsBought) {
    ShopItemsManager::setCityTimeStamp(engine::WallClock::localNow().addHours(2.5), Location::Location4);
    enter("Scene_B4");
    EXPECT_EQ(textAt("LasVegasPack"), "2h:29m");
    EXPECT_FALSE(isVisible("ChicagoPack"));

    TutorialSettings::SetInt("LasVegasBought", 1);
    wait(5);
    EXPECT_FALSE(isVisible("LasVegasPack"));
}

TEST_F(BusinessBars, EverySideButtonStaysClearOfTheBottomBarOnTheShortestScreen) {
    windowSize = "1080x1440";
    restart();
    enter("Scene_A1");
    showEverySideButton();
    const engine::Object& buttons = engine::getObject("LeftButtonPanel");
    EXPECT_GE(buttons.child("SafeOffer").worldRect().min.y, buttons.child("ScrollUp").worldRect().max.y);
}

TEST_F(BusinessBars, FourSideButtonsStandBelowTheCabinAtRestOnEveryScreen) {
    for (const char* size : {"1080x1440", "1080x2340"}) {
        SCOPED_TRACE(size);
        windowSize = size;
        restart();
        enter("Scene_A1");
        const engine::Object& buttons = engine::getObject("LeftButtonPanel");
        for (const auto& button : buttons.children()) {
            const std::string_view name = button->name();
            button->setActive(name == "PowerUpButton" || name == "DoubleIncomePack" || name == "StarterPack" ||
                              name == "CapoOffer" || name == "ScrollUp" || name == "ScrollDown");
        }
        frames(2);

        const float cabinBottom = engine::getComponent<Lift>("HellScraper/Elevator/Lift").restingBottom();
        const float barTop = engine::getObject("BottomNavBarPanel").worldRect().max.y;
        for (const char* name : {"PowerUpButton", "DoubleIncomePack", "StarterPack", "CapoOffer"}) {
            SCOPED_TRACE(name);
            const engine::Rect button = buttons.child(name).worldRect();
            EXPECT_LE(button.max.y, cabinBottom);
            EXPECT_GE(button.min.y, buttons.child("ScrollUp").worldRect().max.y);
        }
        EXPECT_GE(buttons.child("ScrollUp").worldRect().min.y, barTop);
        play("tap \"HellScraper/Elevator/Lift\"");
    }
}

TEST_F(BusinessBars, ASideButtonLetsTheLiftsMoneyShowThroughWhileItIsBehind) {
    windowSize = "1080x2340";
    restart();
    enter("Scene_A1");
    const engine::Object& buttons = engine::getObject("LeftButtonPanel");
    engine::Object& tag = engine::getObject("HellScraper/Elevator/Lift/Amount");
    for (const char* name : {"PowerUpButton", "CapoOffer"})
        buttons.child(name).setActive(true);
    frames(2);
    auto alphaOf = [&buttons](std::string_view name) {
        const auto group = buttons.child(name).find<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    };

    // The cabin stopped at a floor behind the power-ups, with money on board.
    const engine::Rect button = buttons.child("PowerUpButton").worldRect();
    const engine::Rect shown = tag.worldRect();
    const float worldPerUnit = shown.size().x / tag.size().x;
    tag.setPosition(tag.position() + (button.center() - shown.center()) / worldPerUnit);
    tag.get<engine::CanvasGroup>().setAlpha(1);
    wait(0.5);
    EXPECT_LT(alphaOf("PowerUpButton"), 0.5f);
    ASSERT_FALSE(buttons.child("CapoOffer").worldRect().overlaps(tag.worldRect()));
    EXPECT_EQ(alphaOf("CapoOffer"), 1.0f);

    // Emptied, the tag is gone, and so is the reason to let it through.
    tag.get<engine::CanvasGroup>().setAlpha(0);
    wait(0.5);
    EXPECT_EQ(alphaOf("PowerUpButton"), 1.0f);
}

// The bars stand on nearly every screen: each icon that they and the side bar can show, the map's panel among them,
// is drawn from the small page of everyday icons, so that none of them holds the page of the whole folder.
TEST_F(BusinessBars, EveryIconOfTheBarsComesFromThePageOfEverydayIcons) {
    enter("Scene_A1");
    const std::string everyday = support::everydayIconsPage();
    std::set<std::string> icons;
    for (const char* bar : {"LeftButtonPanel", "Settings Button", "TutorialExplanation", "Top", "BottomNavBarPanel"})
        icons.merge(support::iconsDrawnBelow(engine::getObject(bar)));
    // The offers of capos in the side bar, as a business shows them later in the game, and the way to the city map.
    EXPECT_THAT(icons, testing::IsSupersetOf({"icons/capos", "icons/pin"}));
    for (const std::string& icon : icons)
        EXPECT_EQ(support::pageOf(icon), everyday) << icon;
}

// A task at the top of a business, the chapter's or a special one, shows a picture of its kind and one of its reward.
// Each icon among them is drawn from the page of everyday icons, each item from the business's own page of items and
// each safe from the safes' page, so that no task holds the page of a whole folder; a task of no kind of its own shows
// its business.
TEST_F(BusinessBars, EveryPictureOfATaskAndItsRewardComesFromASmallPage) {
    using support::pageOf;
    const std::string everyday = support::everydayIconsPage();
    const std::string business = getLocationSprite(firstSceneId).address();
    for (int type = 0; type <= static_cast<int>(TaskType::UNLOCK_CAPO); ++type) {
        const std::string picture =
            getTaskSprite({.taskType = static_cast<TaskType>(type), .scene = std::string(firstSceneId)}).address();
        if (picture.starts_with("icons/"))
            EXPECT_EQ(pageOf(picture), everyday) << picture;
        else if (picture.starts_with("items/"))
            EXPECT_EQ(pageOf(picture), pageOf("items/cashCaseNewYork")) << picture;
        else
            EXPECT_EQ(picture, business) << type;
    }
    using enum QuestTask::QuestRewardType;
    for (const auto reward : {Cash, Bullets, GoldenSafe, MysteriousSafe, SpecialReward}) {
        const std::string picture = getRewardSprite(reward).address();
        EXPECT_EQ(pageOf(picture), picture.starts_with("icons/") ? everyday : pageOf("items/safeSteel")) << picture;
    }
}

} // namespace
} // namespace game
