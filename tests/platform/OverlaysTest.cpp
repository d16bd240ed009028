/*
 * Operates the purchase sheet and the title card through queued taps and back presses, over a
 * scene whose one button fills the screen. Whether that button would take a tap tells whether an
 * overlay covers the game. Input is only queued at first, so frames have to run before its effect
 * can be checked; outcomes and rewards arrive through callbacks that the fixture collects.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Translator.h"
#include "platform/Services.h"
#include "platform/store/Store.h"
#include "platform/video/RewardedVideos.h"
#include "platform/video/VideoPlayer.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

/// The purchase sheet and the title card, operated as a player does, over a scene that is one large button.
class OverlaysTest : public support::WorldTest {
protected:
    OverlaysTest() {
        // Returns the key itself, so a label can be compared with its key. The translator is
        // global to the engine, which is why the destructor takes it away again.
        engine::setTranslator([](std::string_view key) { return std::string(key); });
        services.joinWorld();
        // The high order makes it a real test: an overlay has to come out above even this canvas.
        loadXml(R"(<Canvas name="Game" order="999"><Button name="Behind" anchor="fill"/></Canvas>)");
        store().initialise({{"bm300"}, {"bm600"}}, {});
        videos().setListener({.rewarded = [this](const std::string&) { ++rewards; }});
    }

    ~OverlaysTest() override { engine::setTranslator({}); }

    void buy(std::string_view id) {
        store().purchase(id, [this](const Purchase& purchase) { outcomes.push_back(purchase.outcome); });
        wait(0.5);
    }

    static void showVideo() {
        videos().load();
        frames();
        videos().show("FreeSafe");
        wait(0.5);
    }

    static void tap(std::string_view path) {
        const engine::Rect rect = engine::screenRectOf(engine::getObject(path));
        engine::input().queuePointerDown(rect.center());
        engine::input().queuePointerUp(rect.center());
        frames(4);
    }

    // The point lies near a corner, so an overlay that covered just the middle of the screen would
    // leave the button reachable.
    static bool gameTakesTaps() { return engine::input().tapTargetAt({10, 10}) == engine::findObject("Behind"); }
    static std::string label(std::string_view path) { return engine::getComponent<engine::Text>(path).text(); }

    // Declared before the services, so the folder outlives them when the test is torn down.
    support::TemporaryFolder folder;
    Services services{{.dataFolder = folder.path()}};
    std::vector<PurchaseOutcome> outcomes;
    int rewards = 0;
};

TEST_F(OverlaysTest, TheSheetCoversTheGameUntilEachPurchaseIsAnswered) {
    buy("bm300");
    // Asked for while the first sheet is still up. It waits, and its product shows once the first
    // is cancelled.
    buy("bm600");
    EXPECT_FALSE(gameTakesTaps());
    EXPECT_EQ(label("PurchaseSheet/Price"), "$2.99");
    tap("PurchaseSheet/CancelButton");
    EXPECT_EQ(label("PurchaseSheet/Product"), "Product_bm600");
    tap("PurchaseSheet/BuyButton");

    EXPECT_EQ(outcomes, (std::vector{PurchaseOutcome::Cancelled, PurchaseOutcome::Completed}));
    EXPECT_TRUE(gameTakesTaps());
}

TEST_F(OverlaysTest, TheBackKeyCancelsTheSheetAndReachesNoPanelBehindIt) {
    buy("bm300");
    engine::input().queueBack();
    frames();
    // The sheet uses the key up, so a panel asking in the same frame sees no press. With the sheet
    // gone, the next press gets through.
    EXPECT_FALSE(engine::input().wasBackPressed());
    frames(2);
    EXPECT_EQ(outcomes, std::vector{PurchaseOutcome::Cancelled});

    engine::input().queueBack();
    frames();
    EXPECT_TRUE(engine::input().wasBackPressed());
}

TEST_F(OverlaysTest, TheCardCountsDownAndPaysUnlessItIsClosed) {
    showVideo();
    EXPECT_FALSE(gameTakesTaps());
    tap("TitleCard/CloseButton");
    EXPECT_TRUE(gameTakesTaps());
    EXPECT_EQ(rewards, 0);

    showVideo();
    // Half a second has passed in showVideo, so 2.5 of the five seconds are left and the countdown
    // shows them rounded up as 3. Three more seconds carry it past the end.
    wait(2);
    EXPECT_EQ(label("TitleCard/Countdown/Seconds"), "3");
    wait(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(gameTakesTaps());
}

TEST_F(OverlaysTest, AFilmPromisesNoReward) {
    videoPlayer().prepare("videos/the_end.mp4");
    frames();
    videoPlayer().play();
    frames(2);
    EXPECT_TRUE(engine::findObject("Film"));
    EXPECT_FALSE(engine::findObject("Rewarded"));
}

} // namespace
} // namespace platform
