/*
 * Checks the player's mail from the service up to the mailbox scene: fetching the list, removing a
 * mail, granting its reward, and the rows with their buttons. The service answers through
 * callbacks, so fetch() and remove() run frames until they have heard something. Some tests talk
 * to the game's server and others install a responder that stands in for it. A reward must be paid
 * exactly once, even when an answer is lost or the game restarts, and many of the checks serve
 * that rule.
 */
#include "engine/Engine.h"
#include "engine/graphics/Canvas.h"
#include "game/capos/collection/CapoManager.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/boosts/InstantCashManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/mail/MailBoxPanelController.h"
#include "game/social/mail/MailRewards.h"
#include "game/social/mail/MailService.h"
#include "game/story/StoryQuestManager.h"
#include "platform/files/Preferences.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"
#include "wire/Protocol.h"

#include <fmt/format.h>
#include <httplib.h>

namespace game {
namespace {

class Mail : public support::GameTest {
protected:
    Mail() {
        loadXml(R"(<Object name="Scripts"/>)");
        UserController::RequestCreateUser();
        frames(10);
        // The service needs the user's id, so it is set up only after the account request has had
        // its frames.
        service().Init(UserController::GetUserId(), "cvd");
    }

    static MailService& service() { return MailService::Instance(); }

    // Turns the callback into a plain return value. It waits at most 20 frames; if no answer has
    // come by then, value() throws and the test fails without hanging.
    std::vector<MailInfo> fetch(bool forceUpdate = false) {
        std::optional<std::vector<MailInfo>> heard;
        service().GetMailList([&](const std::vector<MailInfo>& mails) { heard = mails; }, forceUpdate);
        for (int frame = 0; frame < 20 && !heard; ++frame)
            frames(1);
        return heard.value();
    }

    // Waits in the same way as fetch(). Removing a mail at the service is what decides whether its
    // reward may be paid.
    ClaimOutcome remove(int id) {
        std::optional<ClaimOutcome> heard;
        service().RemoveMail(id, [&](ClaimOutcome outcome) { heard = outcome; });
        for (int frame = 0; frame < 20 && !heard; ++frame)
            frames(1);
        return heard.value();
    }

    /// Every request from now on gets this answer, and is counted.
    void answerWith(std::string body) {
        platform::http().setResponder([this, body](const platform::HttpRequest& request) {
            // The request is copied, so that tests can read its address and body afterwards.
            requests.push_back(request);
            return platform::HttpResponse{.status = 200, .body = body};
        });
    }

    // The installed responder points to this fixture and must not outlive it.
    ~Mail() override { platform::http().setResponder({}); }

    std::vector<platform::HttpRequest> requests;
};

TEST_F(Mail, TheWelcomeMailComesOnceAndIsDeletedOnce) {
    const std::vector<MailInfo> mails = fetch();
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0].Title, "Welcome to the family");
    ASSERT_EQ(mails[0].RewardList.size(), 1U);
    EXPECT_EQ(mails[0].RewardList[0].RewardType, "bossmoney");

    EXPECT_EQ(remove(mails[0].ServerMailId), ClaimOutcome::Paid);
    EXPECT_TRUE(service().MailInfoList().empty());
    // The mail has left the game's own list, so the service ends the matter itself.
    EXPECT_EQ(remove(mails[0].ServerMailId), ClaimOutcome::NotHeard) << "the second time, without asking";

    EXPECT_TRUE(fetch(true).empty()) << "the service has deleted it";
}

TEST_F(Mail, TheListIsAskedForAtMostTwiceAMinuteUnlessForced) {
    // One answer with two snags: the number 7 among the rewards, and a second mail with the id of
    // the first.
    answerWith(R"({"error_code":0,"data":[)"
               R"({"mail_id":4,"title":"A","message":"","mail_type":"","display_icon":"","sender_info":"",)"
               R"("reward_detail":[{"type":"ticket","value":1,"icon":""},7,{"type":"cash","value":2,"icon":""},)"
               R"({"type":"diamonds","value":3,"icon":""}]},)"
               R"({"mail_id":4,"title":"again","message":"","mail_type":"","display_icon":"","sender_info":"",)"
               R"("reward_detail":[]}]})");
    EXPECT_EQ(fetch().size(), 1U);
    // Ten seconds later the list still comes from memory, so the count of requests stays at one.
    engine::clock().advance(10);
    frames(1);
    EXPECT_EQ(fetch().size(), 1U);
    EXPECT_EQ(requests.size(), 1U);

    const std::vector<MailInfo> again = fetch(true);
    EXPECT_EQ(requests.size(), 2U);
    ASSERT_EQ(again.size(), 1U) << "a known id is not added twice";
    // The first mail with an id wins; the title "again" of the second does not replace it.
    EXPECT_EQ(again[0].Title, "A");
    EXPECT_EQ(again[0].RewardList.size(), 3U) << "what is no object is skipped";

    const engine::Json body = engine::Json::parse(*requests[1].body);
    // The field data holds JSON as text inside the JSON body, so it is parsed a second time. The
    // id 4 in it is that of the newest mail already known.
    EXPECT_EQ(engine::Json::parse(body["data"].asString())["mail_id"].toInt(), 4) << "asks for newer mails only";
    EXPECT_TRUE(requests[1].url.ends_with("/getMailForCorvadoPublish/S_1_0_0/")) << requests[1].url;
}

TEST_F(Mail, AnErrorOrNonsenseAddsNothingAndStillAnswers) {
    // An error code, a text that is no JSON, an id that is no number, and an array where an object
    // belongs. In each case the callback still has to be called, or fetch() would throw.
    for (const char* answer : {R"({"error_code":3,"data":[]})", "<html>", R"({"data":[{"mail_id":"x"}]})", "[1]"}) {
        answerWith(answer);
        EXPECT_TRUE(fetch(true).empty()) << answer;
    }
    answerWith(R"({"error_code":1})");
    EXPECT_EQ(remove(1), ClaimOutcome::NotHeard) << "a mail that it does not know";
}

TEST_F(Mail, EachKindGrantsWhatItSays) {
    GameManager::setBossMoney(0);
    MailRewards::grant("bossmoney", 40, "", "");
    EXPECT_EQ(GameManager::getBossMoney(), 40);

    // The third argument picks the location. The 9000 is there to show that the grant replaces the
    // money and does not add to it.
    GameManager::setCashMoney(Location::Location3, 9000);
    MailRewards::grant("cash", 500, "3", "");
    EXPECT_EQ(GameManager::getCashMoney(Location::Location3).getValue(), 500) << "set, not added";

    const double bullets = BulletManager::bullets;
    MailRewards::grant("bullet", 7, "", "");
    // Both spellings add to the same stock: 7 + 3 = 10.
    MailRewards::grant("bullets", 3, "", "");
    EXPECT_EQ(BulletManager::bullets, bullets + 10);

    MailRewards::grant("instantbullet", 600, "2", "");
    // The value is a time in seconds and the third argument a number of pieces. Both grants are
    // for 600 seconds, or ten minutes, so they share one entry with 2 + 1 = 3 pieces.
    MailRewards::grant("instantbullets", 600, "1", "");
    ASSERT_EQ(InstantBulletsManager::availableItemsList.size(), 1U);
    EXPECT_EQ(InstantBulletsManager::availableItemsList[0].name, "10m Instant Bullets");
    EXPECT_EQ(InstantBulletsManager::availableItemsList[0].amount, 3);
    EXPECT_TRUE(InstantCashManager::getInstance().availableItemsList.empty()) << "no cash vouchers for bullets";

    MailRewards::grant("powerupx100", 600, "2", "");
    const auto& boosts = BoostManager::getInstance().availableBoostsList;
    // Looked up by name, as the list may hold other boosts. 600 seconds give the 10m and the kind
    // gives the x100.
    const auto boost = std::ranges::find(boosts, std::string("10mx100"), &BoostInfo::name);
    ASSERT_NE(boost, boosts.end());
    EXPECT_EQ(boost->amount, 2);
    EXPECT_EQ(boost->factor, 100);

    MailRewards::grant("rarechest", 2, "", "");
    // The kind is spelled with three m's, and MailRewards knows it in this form; correcting it
    // here would test another kind.
    MailRewards::grant("commmoncardpack", 3, "", "");
    MailRewards::grant("legendarykey", 4, "", "");
    MailRewards::grant("raresafe", 10, "", "");
    // An unknown kind is passed over without any effect on the amounts checked below.
    MailRewards::grant("nonsense", 10, "", "");
    EXPECT_EQ(ChestManager::rarechests, 2);
    EXPECT_EQ(ShopItemsManager::commonCardPacks, 3);
    EXPECT_EQ(CapoKeyManager::getLegendaryKeyAmount(), 4);
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), 10);

    // For a capo the value is the star level, the third argument the name and the fourth the
    // amount.
    MailRewards::grant("capo", 2, "Rocco Valtieri", "5");
    EXPECT_EQ(platform::preferences().getInt("Rocco Valtieri"), 1);
    const auto rocco = CapoManager::getCapoPrefabForFighter("Rocco Valtieri");
    ASSERT_TRUE(rocco);
    EXPECT_EQ(rocco->starLevel, 2);
    EXPECT_EQ(rocco->amount, 5);
    // There is no capo of this name. Nothing is checked afterwards; the call only has to return.
    MailRewards::grant("capo", 0, "Nobody At All", "");
}

TEST_F(Mail, TimeTextsCountMinutesUpToADay) {
    EXPECT_EQ(MailRewards::boostName(600, "x100"), "10mx100");
    // 172800 seconds are two full days and are shown as days, while 3600 seconds below stay at 60
    // minutes, since hours are not used.
    EXPECT_EQ(MailRewards::boostName(172800, "x2"), "2dx2");
    EXPECT_EQ(MailRewards::voucherName(3600, "Instant Cash"), "60m Instant Cash");
    EXPECT_EQ(MailRewards::picture("instantbullets"), MailRewards::picture("instantbullet"));
    // A kind without a picture of its own gets the one for boss money.
    EXPECT_EQ(MailRewards::picture("unheard of"), MailRewards::picture("bossmoney"));
}

} // namespace
} // namespace game

namespace game {
namespace {

// Adds the mailbox scene to the fixture above, so that the same service, account and answers are
// used through the panel's buttons.
class MailBox : public Mail {
protected:
    void openMailBox() {
        open("MailBoxScene", engine::LoadMode::Added);
        // Gives the panel time to fetch the list and fill its rows. Whatever a test wants the
        // panel to find must be set before this.
        frames(20);
    }
};

TEST_F(MailBox, CollectingTheWelcomeMailPaysItsBossMoneyOnce) {
    GameManager::setBossMoney(0);
    openMailBox();
    EXPECT_TRUE(isVisible("MailRow(Clone)/ItemText"));
    EXPECT_EQ(textAt("MailRow(Clone)/ItemText"), "Welcome to the family");
    EXPECT_EQ(textAt("MailRow(Clone)/Amount"), "25");

    play("tap MailRow(Clone)/CollectButton\nwait 0.5");
    EXPECT_EQ(GameManager::getBossMoney(), 25);
    EXPECT_FALSE(isVisible("MailRow(Clone)"));
    // The start gift has its own row, apart from the mails, and keeps the note about an empty box
    // hidden.
    EXPECT_TRUE(isVisible("FirstItem"));
    EXPECT_FALSE(isVisible("NoItems")) << "the start gift is a row";

    restart();
    loadXml(R"(<Object name="Scripts"/>)");
    // Marks the start gift as taken. With the welcome mail collected before the restart, nothing
    // is left to show.
    platform::preferences().setInt(MailBoxPanelController::startGiftKey, 1);
    openMailBox();
    EXPECT_FALSE(isVisible("MailRow(Clone)"));
    EXPECT_TRUE(isVisible("NoItems"));
}

TEST_F(MailBox, AMailWhoseAnswerGotLostStaysAndIsPaidOnceOnTheNextCollect) {
    // The requests go on to the game's server, and the answer to the first removal, which it takes, is lost.
    int removals = 0;
    // Passes each request on to the server and can drop the answer on its way back, so the server
    // has done its work although the game hears nothing.
    platform::http().setResponder([&removals](const platform::HttpRequest& request) {
        httplib::Client server(wire::serverOrigin());
        // The address is cut down to its path, because the client has already been given the
        // origin.
        const auto answer =
            server.Post(request.url.substr(wire::serverOrigin().size()), request.body.value(), "application/json");
        const bool isRemoval = request.url.find("removeMail") != std::string::npos;
        // Status 0 stands for no answer at all. The counter goes up only for removals that the
        // server answered, and only the first of these is held back.
        if (!answer || (isRemoval && ++removals == 1)) return platform::HttpResponse{.status = 0};
        return platform::HttpResponse{.status = answer->status, .body = answer->body};
    });
    GameManager::setBossMoney(0);
    openMailBox();
    // Read while the mail is still listed; after the second collect its id could no longer be
    // found here.
    const int welcome = service().MailInfoList().at(0).ServerMailId;

    play("tap MailRow(Clone)/CollectButton\nuntil NoConnection 1");
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_TRUE(isVisible("MailRow(Clone)")) << "kept for another try";

    play("tap MailRow(Clone)/CollectButton\nwait 0.5");
    // The second removal reaches a server that has already deleted the mail. Its answer must still
    // lead to the payment, or the player would lose the reward.
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(GameManager::getBossMoney(), 25);
    EXPECT_FALSE(isVisible("MailRow(Clone)"));

    EXPECT_EQ(remove(welcome), ClaimOutcome::NotHeard) << "gone from the game, so never paid again";
    EXPECT_TRUE(fetch(true).empty());
    EXPECT_EQ(GameManager::getBossMoney(), 25);
}

TEST_F(MailBox, ASecondListGivesTheRowsTheirMailsInOrderAndEachCollects) {
    // This body answers the removals too, and its error_code of 0 is what lets a collect pay.
    answerWith(R"({"error_code":0,"data":[)"
               R"({"mail_id":1,"title":"First","reward_detail":[{"type":"bossmoney","value":3,"icon":""}]},)"
               R"({"mail_id":2,"title":"Second","reward_detail":[{"type":"bossmoney","value":4,"icon":""}]}]})");
    GameManager::setBossMoney(0);
    openMailBox();
    play("tap MailRow(Clone)[1]/CollectButton\nwait 0.5");
    ASSERT_EQ(GameManager::getBossMoney(), 3);

    // Fetches again in the open panel, so the existing rows are filled anew. A button that still
    // held the earlier mail would fail the last check, where 3 + 4 = 7 is expected.
    engine::getComponent<MailBoxPanelController>("MailBoxPanel").OnBtnGetMailClick();
    frames(2);
    EXPECT_EQ(textAt("MailRow(Clone)[1]/ItemText"), "Second");
    EXPECT_FALSE(isVisible("MailRow(Clone)[2]")) << "the row beyond the mails is hidden";
    play("tap MailRow(Clone)[1]/CollectButton\nwait 0.5");
    EXPECT_EQ(GameManager::getBossMoney(), 7) << "the first row's button collects its new mail";
}

TEST_F(MailBox, AMailOfEachKindIsCollectedByItsButton) {
    std::string mails;
    int id = 0;
    for (const char* kind : {"bossmoney", "bullets", "instantbullet", "powerupx100", "rarechest", "commmoncardpack",
                             "legendarykey", "raresafe", "capo"}) {
        // The text goes into the field message: the capo's name for a capo, and a number for the
        // other kinds. The doubled braces in the format below come out as single ones.
        const std::string icon = std::string(kind) == "capo" ? "Rocco Valtieri" : "2";
        mails += fmt::format(R"({}{{"mail_id":{},"title":"{}","message":"{}","mail_type":"","display_icon":"5",)"
                             R"("sender_info":"","reward_detail":[{{"type":"{}","value":3,"icon":""}}]}})",
                             mails.empty() ? "" : ",", ++id, kind, icon, kind);
    }
    const std::string list = R"({"error_code":0,"data":[)" + mails + "]}";
    // Tells the two requests apart by their address: a removal is accepted, and anything else gets
    // the list.
    platform::http().setResponder([list](const platform::HttpRequest& request) {
        const bool isRemoval = request.url.find("removeMail") != std::string::npos;
        return platform::HttpResponse{.status = 200, .body = isRemoval ? R"({"error_code":0})" : list};
    });
    GameManager::setBossMoney(0);
    const double bullets = BulletManager::bullets;
    // Counted before the box opens, since the list of boosts need not be empty at the start.
    const std::size_t powerUps = BoostManager::getInstance().availableBoostsList.size();
    openMailBox();

    // The first row is tapped each time: a collected mail leaves the list and the next one moves
    // up. After nine rounds the box is empty.
    for (int mail = 0; mail < id; ++mail)
        play("tap MailRow(Clone)[1]/CollectButton\nwait 0.5");
    EXPECT_FALSE(isVisible("MailRow(Clone)"));
    EXPECT_EQ(GameManager::getBossMoney(), 3);
    EXPECT_EQ(BulletManager::bullets, bullets + 3);
    EXPECT_EQ(InstantBulletsManager::availableItemsList.size(), 1U);
    EXPECT_EQ(BoostManager::getInstance().availableBoostsList.size(), powerUps + 1);
    EXPECT_EQ(ChestManager::rarechests, 3);
    EXPECT_EQ(ShopItemsManager::commonCardPacks, 3);
    EXPECT_EQ(CapoKeyManager::getLegendaryKeyAmount(), 3);
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), 3);
    EXPECT_TRUE(CapoManager::getCapoPrefabForFighter("Rocco Valtieri"));
}

TEST_F(MailBox, TheStartGiftWaitsForTheSecondChapterAndComesOnce) {
    StoryQuestManager::chapterCounter = 1;
    openMailBox();
    // In the first chapter the button is there, but pressing it gives nothing.
    play("tap FirstItem/CollectButton");
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), 0);

    restart();
    loadXml(R"(<Object name="Scripts"/>)");
    // Set after the restart and before the box opens, so that the panel finds the second chapter.
    StoryQuestManager::chapterCounter = 2;
    openMailBox();
    // The upper edge has to be noted while the gift is still there. Afterwards the mail's row must
    // begin at this same height.
    const float giftTop = engine::screenRectOf(engine::getObject("FirstItem")).max.y;
    play("tap FirstItem/CollectButton\nwait 0.5");
    EXPECT_EQ(ShopItemsManager::getSafeAmount(SafeRarityTypes::RareSafe), 10);
    EXPECT_FALSE(isVisible("FirstItem"));
    EXPECT_FLOAT_EQ(engine::screenRectOf(engine::getObject("MailRow(Clone)")).max.y, giftTop) << "the mail moves up";

    restart();
    loadXml(R"(<Object name="Scripts"/>)");
    // Neither the chapter nor the mark for the gift is set here, so the row can be missing only
    // because the game remembered the collect across the restart.
    openMailBox();
    EXPECT_FALSE(isVisible("FirstItem"));
}

TEST_F(MailBox, WithoutAServerThePanelSaysThereIsNoMailAndCloses) {
    // Every request ends without an answer. The panel must still open, fill itself and close.
    platform::http().setResponder([](const platform::HttpRequest&) { return platform::HttpResponse{.status = 0}; });
    openMailBox();
    EXPECT_TRUE(isVisible("FirstItem"));
    EXPECT_FALSE(isVisible("NoItems"));
    play("tap MailBoxPanel/ExitButton\nwait 1");

    // With the start gift marked as taken and no mail heard of, the note about the empty box
    // appears on the second opening.
    platform::preferences().setInt(MailBoxPanelController::startGiftKey, 1);
    openMailBox();
    EXPECT_TRUE(isVisible("NoItems"));
    play("tap MailBoxPanel/ExitButton\nwait 1");
    EXPECT_FALSE(isVisible("MailBoxPanel"));
}

} // namespace
} // namespace game
