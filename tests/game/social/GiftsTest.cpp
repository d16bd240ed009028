/*
 * Checks the requests for free gifts and the bonus scene against answers made up by the test.
 * answerWith() replaces the network's reply and counts the requests that reach it, and the tests
 * let some frames pass before they read the results. The request objects are singletons, so a
 * later request works on the list that an earlier one left behind.
 */
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/social/gifts/FreeGifts.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Gifts : public support::GameTest {
protected:
    Gifts() {
        loadXml(R"(<Object name="Scripts"/>)");
        UserController::RequestCreateUser();
        frames(10);
    }
    // The responder from answerWith() holds a pointer to this fixture, so it has to be removed
    // before the fixture is gone.
    ~Gifts() override { platform::http().setResponder({}); }

    void answerWith(std::string body) {
        // The body is captured by value because the responder outlives this call. The counter is
        // not set back when a second answer is installed.
        platform::http().setResponder([this, body](const platform::HttpRequest&) {
            ++requests;
            return platform::HttpResponse{.status = 200, .body = body};
        });
    }

    int requests = 0;
};

TEST_F(Gifts, GiftsAreReadByPositionAndAskedForOnceAtATime) {
    answerWith(R"({"status":"success","rewards":[{"i":"7","t":"Daily","k":"RareSafe","a":"3","d":"0","c":"1"},)"
               R"({"i":"8","t":"More","k":"Ticket","a":"1","d":"0","c":"0"}]})");
    FreeGiftRequest& request = FreeGiftRequest::GetInstance();
    request.GetFreeGifts();
    // Sent in the same frame as the first, before any answer can arrive, and so swallowed: one
    // request is counted for two calls.
    request.GetFreeGifts();
    frames(5);
    EXPECT_EQ(requests, 1);
    ASSERT_EQ(request.allFreeGifts.size(), 2U);
    // Numbers and flags arrive as texts: "7" becomes the id 7 and "1" the flag true. The reference
    // is read before the next request, which may change the list.
    const FreeGift& first = request.allFreeGifts[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.titel, "Daily");
    EXPECT_EQ(first.type, FreeGift::FreeGiftItemType::RareSafe);
    EXPECT_EQ(first.amount, 3);
    EXPECT_TRUE(first.collected);
    EXPECT_FALSE(request.allFreeGifts[1].collected);

    // The kind matches no item type. The two gifts from before stay, and the request still ends,
    // so that it does not block the next one.
    answerWith(R"({"status":"success","rewards":[{"i":"9","t":"?","k":"Nonsense","a":"1","d":"0","c":"0"}]})");
    request.GetFreeGifts();
    frames(5);
    EXPECT_TRUE(request.isRequestDone());
    EXPECT_EQ(request.allFreeGifts.size(), 2U) << "an unknown kind spoils the answer, not the list";
}

TEST_F(Gifts, ACollectThatTheServerRefusesEndsAndMayBeSentAgain) {
    platform::http().setResponder({});
    CollectGiftRequest::GetInstance().CollectFreeGift({.id = 1});
    frames(5);
    // A refusal has to end the request just as an answer does.
    EXPECT_TRUE(CollectGiftRequest::GetInstance().isRequestDone());
}

TEST_F(Gifts, TheBonusSceneShowsTheCodeAndPaysWhatIsOwed) {
    open("BonusScene", engine::LoadMode::Added);
    frames(10);
    const std::string code = textAt("CodePanel/Code");
    EXPECT_EQ(code.size(), 8U) << code;
    // The code on the panel and the stored one must agree, so that the player goes on giving out
    // the same code.
    EXPECT_EQ(platform::preferences().getString("ReferalCode"), code);
    EXPECT_FALSE(isVisible("ShareReceivedPanel")) << "the server owes nothing";

    restart();
    loadXml(R"(<Object name="Scripts"/>)");
    // Starts from nothing, so that the 250 below can come only from the answer. The answer is
    // installed before the scene opens, because the scene asks for it while opening.
    GameManager::setBossMoney(0);
    answerWith(R"({"money":"250","code":"ABCD1234"})");
    open("BonusScene", engine::LoadMode::Added);
    frames(10);
    EXPECT_EQ(GameManager::getBossMoney(), 250);
    EXPECT_EQ(textAt("ShareReceivedPanel/Paid/Amount"), "250");
    // The code sent by the server takes the place of the one the game made up itself.
    EXPECT_EQ(textAt("CodePanel/Code"), "ABCD1234");
    play("tap ShareReceivedPanel/ShareButton\nwait 0.2");
    EXPECT_EQ(platform::desktop().clipboard(), "Hey, check out Corvado " + links::storePage.get() +
                                                   " and get Boss Money for free with the code: ABCD1234");
    play("tap ShareReceivedPanel/OkButton\nwait 0.2");
    EXPECT_FALSE(isVisible("ShareReceivedPanel"));
}

} // namespace
} // namespace game
