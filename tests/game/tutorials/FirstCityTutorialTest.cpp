/*
 * Plays the first business's tutorial in Scene_A1 by scripted taps, waits and messages, and checks
 * what shows, which textures are held and which step is saved. The tests share one number, the
 * step kept in TutorialSettings under firstSceneId. openAt() writes it and then opens the scene,
 * and step() reads it back after the player's or the game's next move. A test without openAt()
 * starts as a new player.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/PagesAhead.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/Texture.h"
#include "engine/input/Input.h"
#include "game/fightmodes/floors/FloorFightConfirmPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/firstcity/Tutorial.h"
#include "support/GameTest.h"

#include <functional>

namespace game {
namespace {

class FirstCityTutorial : public support::GameTest {
protected:
    FirstCityTutorial() {
        // Past the first start, which empties the save folder.
        loadXml(R"(<Include template="foundation/BaseScene"/>)");
    }

    static int step() { return TutorialSettings::GetInt(firstSceneId); }

    /// As the business starts after a restart with that step saved.
    static void openAt(int savedStep) {
        // Written before the scene opens, because the scene picks up its tutorial from the saved
        // step.
        TutorialSettings::SetInt(firstSceneId, savedStep);
        open("Scene_A1");
        // Lets the opened scene run briefly before the caller looks at it.
        wait(0.1);
    }
};

TEST_F(FirstCityTutorial, ANewPlayerSeesTheFirstPageAndEachPageMovesTheStepOn) {
    open("Scene_A1");
    // No step was written here, so opening the scene alone must bring a new player to 2.
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(isVisible("BottomNavBarPanel"));
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        // Each round first waits for its own page, so a tap that fails to turn Page1 shows up as a
        // missing Page2.
        play("until Page" + std::to_string(page) + "/Button 2\nwait 0.3\ntap Page" + std::to_string(page) + "/Button");
    }
    // The step is no page count: four taps from 2 would give 6, but closing the last page lands on
    // 8.
    EXPECT_EQ(step(), 8);
    EXPECT_FALSE(isVisible("FirstDialog"));
}

// The pages are shown once: as they close, their pictures go at once, where a panel's stay for 10 s in case it opens
// again, and would stand beside the pictures of the floor that the player opens next.
TEST_F(FirstCityTutorial, TheFirstPagesLetTheirPicturesGoAsTheyClose) {
    open("Scene_A1");
    std::vector<std::string> pages;
    // The texture keys are read while the pages are up. The list keeps strings, so it holds no
    // texture itself and cannot falsify the checks below.
    for (const char* picture : {"places/story/Restaurant/set", "places/story/Phone/desk", "people/story/Smoky/Neutral"})
        pages.push_back(engine::sprites().find(picture).texture()->key());
    // Stops at three, so that Page4 is still open when the textures are checked as held.
    for (int page = 1; page <= 3; ++page)
        play("until Page" + std::to_string(page) + "/Button 2\nwait 0.3\ntap Page" + std::to_string(page) + "/Button");
    play("until Page4/Button 2\nwait 0.3");
    // Takes the mark left by opening the scene and drops it, so that the true expected at the end
    // comes from closing the last page.
    engine::pagesAhead().takeScenesReplaced();
    for (const std::string& page : pages)
        EXPECT_TRUE(engine::Texture::isHeld(page)) << page << " while the pages show";

    // 0.1 is far less than the 10 s that a panel's pictures stay, so passing shows that these went
    // without that delay.
    play("tap Page4/Button\nwait 0.1");
    for (const std::string& page : pages)
        EXPECT_FALSE(engine::Texture::isHeld(page)) << page;
    EXPECT_TRUE(engine::pagesAhead().takeScenesReplaced()) << "the renderer lets go of what only they drew";
}

// What a player finds after quitting at each resting step of the first business. The pages come last: before them
// the first floor is still shut, and it would stay so in the save.
TEST_F(FirstCityTutorial, ARestartAtEachStepShowsWhatToTapNext) {
    struct Resting {
        int savedStep;
        std::string shown;
        // Equal to savedStep in each row: opening at a resting step shows its target and must not
        // move the step.
        int stepAfterwards;
    };
    const std::vector<Resting> rests{
        {10, "TutArrow1", 10},  {12, "TutArrow2", 12},  {40, "MapButton", 40},
        {2, "Page1/Button", 2}, {4, "Page3/Button", 4},
    };
    for (const Resting& rest : rests) {
        SCOPED_TRACE(rest.savedStep);
        openAt(rest.savedStep);
        play("until " + rest.shown + " 5");
        EXPECT_EQ(step(), rest.stepAfterwards);
    }
}

TEST_F(FirstCityTutorial, AStepWhoseWaitWasCutShortRunsItsWaitAgain) {
    // 9 is no resting step. Nothing shows right after opening; the wait runs from its start, then
    // TutArrow1 appears and the step becomes 10.
    openAt(9);
    EXPECT_FALSE(isVisible("TutArrow1"));
    play("until TutArrow1 5");
    EXPECT_EQ(step(), 10);
}

TEST_F(FirstCityTutorial, AFinishedTutorialTouchesNothingAndStaysFinished) {
    openAt(TutorialSettings::finishedStep);
    EXPECT_TRUE(isVisible("ShopButton"));
    EXPECT_TRUE(isVisible("MapButton"));
    EXPECT_TRUE(isVisible("Floor -2/FloorLockedSymbol/UnlockPanel")) << "also early in the first chapter";
    EXPECT_FALSE(isVisible("FirstDialog"));

    // Two attempts to move a finished tutorial, a direct one and one through a new chapter. The
    // single check after them covers both.
    Tutorial::moveTo(8);
    StoryQuestManager::chapterCounter = 1;
    StoryQuestManager::StartNewChapter();
    EXPECT_EQ(step(), TutorialSettings::finishedStep);
}

TEST_F(FirstCityTutorial, ATapCountsOnlyAtItsOwnStep) {
    openAt(16);
    // The scene is at 16, so progress reported for step 10 must be dropped. The worker's tap below
    // does not belong to 16 either.
    Tutorial::inScene()->progressTutorialAt(10);
    EXPECT_EQ(step(), 16);
    play(R"(tap "Floor -1/Worker")");
    EXPECT_EQ(step(), 16);
}

TEST_F(FirstCityTutorial, TheSecondFloorAdvancesTheStepOnlyFromItsOwnStep) {
    openAt(22);
    Tutorial::inScene()->progressTutorialMain(false);
    // Read instead of assumed, since progressTutorialMain() may have moved the step. The message
    // for floor -1 has to leave whatever stands here.
    const int before = step();
    Messenger::floorUnlocked(-1);
    EXPECT_EQ(step(), before);
    // Back to 22, the step at which the message for floor -2 counts and leads to 24.
    TutorialSettings::SetInt(firstSceneId, 22);
    Messenger::floorUnlocked(-2);
    EXPECT_EQ(step(), 24);
}

TEST_F(FirstCityTutorial, MoreThanFourFloorsFinishTheTutorialBeforeItsEnd) {
    openAt(30);
    auto& floors = IdleManager::current()->floorStack();
    // Runs until five floors are unlocked: at four the condition still holds and one more is
    // opened.
    while (floors.getNumUnlockedFloors() <= 4) {
        floors.UnlockFloor();
        wait(4);
    }
    // Opens again with whatever step was reached, as after a restart; the check for the finished
    // step follows this second opening.
    openAt(TutorialSettings::GetInt(firstSceneId));
    EXPECT_EQ(step(), TutorialSettings::finishedStep);
}

TEST_F(FirstCityTutorial, APlayerWhoStallsBeforeTheManagersIsShownTheWorkerAndThenTheLift) {
    openAt(19);
    IdleManager::current()->HellIdles.front().idleLevel = 1;
    // The worker's arrow must still be hidden after these 19 and appear within the next 5, so its
    // delay lies between about 19 and 24 from opening.
    wait(19);
    EXPECT_FALSE(isVisible("WorkerHelpArrow"));
    play(R"(until WorkerHelpArrow 5
            tap "Floor -1/Worker"
            until LiftHelpArrow 8)");
    EXPECT_FALSE(isVisible("WorkerHelpArrow"));
}

// The hints lie over the business and its bars, but a panel or a card that opens over the business covers them: a
// kit panel, an offer, the Don's bonus and a milestone's card, the last two placed over the hint.
TEST_F(FirstCityTutorial, APanelOverTheBusinessCoversItsHints) {
    struct Cover {
        std::string_view name;
        // Opens the cover and returns its root object, which the test compares with what lies at
        // the hint and then destroys.
        std::function<engine::Object&(engine::Vec2 hint)> open;
    };
    const auto cardOverHint = [](std::string_view address) {
        // Captures the view and not the text, so the address must outlive the function; the string
        // literals passed below do.
        return [address](engine::Vec2 hint) -> engine::Object& {
            engine::Object& card = engine::instantiate(address, engine::getObject("Game_UI"));
            // The card has to exist under Game_UI first, because the screen point is converted
            // relative to the card itself.
            card.setWorldPosition(engine::fromScreen(card, hint));
            return card;
        };
    };
    const std::vector<Cover> covers{
        {"floor fight",
         [](engine::Vec2) -> engine::Object& {
             engine::Object& panel = engine::instantiate("FloorFightConfirmPanel", engine::getObject("Game_UI"));
             panel.get<FloorFightConfirmPanelController>().Init(-3);
             return panel;
         }},
        {"blockade offer",
         [](engine::Vec2) -> engine::Object& {
             return engine::instantiate("shop/offers/BlockadePackage", engine::getObject("Game_UI"));
         }},
        {"Don's bonus", cardOverHint("progression/DonBonus")},
        {"milestone card", cardOverHint("progression/MilestoneTaskCompleted")},
    };
    openAt(36);
    play("until TutArrow6/Hint 5\nwait 2");
    // Measured once, before any cover opens, and used for all four.
    const engine::Vec2 hint = engine::screenRectOf(engine::getObject("TutArrow6/Hint")).center();

    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        engine::Object& panel = cover.open(hint);
        wait(1);
        const auto drawn = engine::stage().visibleGraphics();
        // Searched from the back, where the graphic drawn last stands. Graphics with alpha 0 are
        // passed over, since they cover nothing that the player sees.
        const auto topmost = std::find_if(drawn.rbegin(), drawn.rend(), [&](const engine::VisibleGraphic& seen) {
            return seen.rect.contains(hint) && seen.graphic->alpha() > 0;
        });
        ASSERT_NE(topmost, drawn.rend());
        EXPECT_TRUE(topmost->graphic->object().isWithin(panel)) << topmost->graphic->object().name();
        // Checked apart from the drawing: a panel could hide the hint and still let taps through
        // to what lies beneath.
        EXPECT_TRUE(engine::input().tapTargetAt(hint)->isWithin(panel));
        // Removed before the next round, or the previous cover would still lie over the hint.
        panel.destroy();
        wait(0.1);
    }
}

} // namespace
} // namespace game
