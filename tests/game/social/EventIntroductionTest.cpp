/*
 * Checks when the speech bubble for the weekend event appears in a business, where its button
 * leads, what it may cover on the screen, and how the event's reward panel sells its package. The
 * fixture prepares a game in which the event is running; the tests then open scenes and drive them
 * by played taps and waits. Much of the state sits in static game classes and in the simulated
 * clock, so the clock is set first, then the event window, then the scene.
 */
#include "engine/base/DateTime.h"
#include "engine/core/Geometry.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/social/league/EventInfoController.h"
#include "support/GameTest.h"

#include <vector>

namespace game {
namespace {

using engine::DateTime;

class EventIntroduction : public support::GameTest {
protected:
    EventIntroduction() { beforeTheWeekend(); }

    void beforeTheWeekend() {
        // Past the first start, which would empty the saves, and past the bar's own lessons.
        loadXml(R"(<Include template="foundation/BaseScene"/>)");
        TutorialSettings::SetInt("B1", 19);
        // 1 January 2027 is a Friday, so 10:00 UTC lies inside the event. The clock has to be set
        // before renewWindow(), which works the window out from it.
        engine::clock().simulate(DateTime(2027, 1, 1, 10, 0, 0, DateTime::Kind::Utc));
        EventInfoController::renewWindow();
        GameManager::getSceneInfo("B1", true);
    }

    /// The business, with the first tutorial done.
    void openBusiness(std::string_view scene) {
        open(scene);
        TutorialSettings::SetInt("A1", TutorialSettings::finishedStep);
        // The frames give the bubble time to appear. The tests for its absence go through this
        // same wait, so they look no earlier than the test that finds it.
        frames(60);
    }
};

TEST_F(EventIntroduction, TheBubbleComesOnceAndLeadsToTheSeasonPass) {
    openBusiness("Scene_B1");
    ASSERT_TRUE(isVisible("CharacterSpeechBubble(Clone)/GoToEventButton"));
    EXPECT_EQ(GameManager::eventIndex, 3);
    // The bubble has to outlast this tap, because the next step presses a button inside it.
    play("tap CharacterSpeechBubble(Clone)/FullscreenButton\nwait 0.5");
    EXPECT_EQ(GameManager::eventState, 0) << "only the button leads on";

    play("tap CharacterSpeechBubble(Clone)/GoToEventButton\nwait 1.5");
    EXPECT_EQ(GameManager::eventState, 1);
    EXPECT_TRUE(isVisible("SeasonPassPanel/RewardScrollView"));
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));
}

/// The same, on a screen of the size the test names.
class EventIntroductionOnScreen : public EventIntroduction, public testing::WithParamInterface<const char*> {
protected:
    EventIntroductionOnScreen() {
        // The base constructor has already prepared a game before the size could be set, so the
        // game restarts with the new size and the preparation is done a second time.
        windowSize = GetParam();
        restart();
        beforeTheWeekend();
    }
};

// However many side buttons climb the lift's shaft, the speaker, his words and his button leave them in sight, and
// the lift and the bar with them.
TEST_P(EventIntroductionOnScreen, TheBubbleCoversNoSideButtonNorTheLiftNorTheBar) {
    openBusiness("Scene_B1");
    ASSERT_TRUE(isVisible("CharacterSpeechBubble(Clone)/GoToEventButton"));
    showEverySideButton();

    // Gathered only after showEverySideButton(), since inactive buttons are left out below. The
    // plain pointers own nothing; they hold because no frame runs between here and the comparison.
    std::vector<const engine::Object*> uncovered = {&engine::getObject("HellScraper/Elevator"),
                                                    &engine::getObject("BottomNavBarPanel")};
    for (const auto& button : engine::getObject("LeftButtonPanel").children())
        if (button->isActive()) uncovered.push_back(button.get());

    for (const char* part : {"Frame", "Character", "Bubble/Text", "GoToEventButton"}) {
        const engine::Rect shown = engine::getObject(std::string("CharacterSpeechBubble(Clone)/") + part).worldRect();
        for (const engine::Object* other : uncovered)
            EXPECT_FALSE(other->worldRect().overlaps(shown)) << part << " covers " << other->name();
    }
}

// Both sizes share the width of 1080, so only the height differs: 3:4 for the first and 6:13 for
// the second.
INSTANTIATE_TEST_SUITE_P(ShortestAndTallest, EventIntroductionOnScreen, testing::Values("1080x1440", "1080x2340"));

TEST_F(EventIntroduction, NoBubbleInTheFirstBusinessOrOnAWeekday) {
    GameManager::getSceneInfo("A1", true);
    openBusiness("Scene_A1");
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));

    // 5 January 2027 is a Tuesday, outside the event. The half above must run first, while the
    // clock still stands on the fixture's Friday, or it would not show that the business alone
    // keeps the bubble away.
    engine::clock().simulate(DateTime(2027, 1, 5, 10, 0, 0, DateTime::Kind::Utc));
    EventInfoController::renewWindow();
    openBusiness("Scene_B1");
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));
}

} // namespace
} // namespace game

#include "game/shop/ShopItemsManager.h"

namespace game {
namespace {

TEST_F(EventIntroduction, TheRewardPanelShowsMembersTheirRowAndSellsThePackageOnce) {
    loadXml(R"(<Object name="Scripts"/>)");
    // Set before the scene opens, so that the panel is built for a member: the premium row stands
    // in place of the plain one and the membership offer is gone.
    ShopItemsManager::vezazClubIndex = 1;
    open("EventRewardScene", engine::LoadMode::Added);
    frames(10);
    EXPECT_TRUE(isVisible("Content/PremiumSafes"));
    EXPECT_FALSE(isVisible("Content/Safes"));
    EXPECT_FALSE(isVisible("VezazMembership"));

    play("tap EventPackageButton\nwait 0.5\ntap EventPackage/BuyButton\nwait 0.5\ntap PurchaseSheet/BuyButton\nwait 1");
    // With the button that opens the offer and the one that buys it both gone, no second purchase
    // can be started.
    EXPECT_FALSE(isVisible("EventPackageButton"));
    EXPECT_FALSE(isVisible("EventPackage/BuyButton"));
    play("tap EventRewardPanel/ExitButton\nwait 1");
    EXPECT_FALSE(engine::findObject("EventRewardCanvas"));
}

TEST_F(EventIntroduction, ThePackagesOfferLiesOverTheRewardsTitleAndExit) {
    loadXml(R"(<Object name="Scripts"/>)");
    open("EventRewardScene", engine::LoadMode::Added);
    play("wait 0.2\ntap EventPackageButton\nwait 0.5");
    expectDialogOverHead("EventRewardPanel", "EventPackage");
}

} // namespace
} // namespace game
