/*
 * Checks how requests sent through forms end: with a good answer, an error, an unreadable body or
 * no server at all. A form is sent, some frames pass, and the form is then asked for its outcome;
 * keptForm() hands out the same instance again, so it can be asked later. Tests that call
 * answerWith() fix the answer, and others let the real server reply and may look into its
 * database.
 */
#include "game/online/OnlineTest.h"

#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/online/account/AccountForms.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/online/analytics/LocationTracking.h"
#include "game/foundation/online/reports/ReportForms.h"
#include "game/foundation/online/reports/RequestRatingPanelActivation.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/desktop/Device.h"
#include "wire/Protocol.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;
using Forms = OnlineTest;

// The smallest form that shows the division of work: it names itself, picks a path and reads the
// answer, while FormBase sends the request and keeps its outcome.
class RankForm : public FormBase {
public:
    RankForm() : FormBase("get_rank") {}
    void Request() { sendGet(accountPath(2)); }
    int rank = 0;

private:
    // A body without a readable rank fails here before the assignment, so `rank` keeps its value,
    // and FormBase must report the request as failed.
    void parseResult(const std::string& text) override { rank = engine::Json::parse(text).at("rank").toInt(); }
};

TEST_F(Forms, EveryOutcomeEndsTheRequestAndOnlyAGoodAnswerIsTaken) {
    const struct {
        int status;
        const char* body;
        // The good answer stands last because `rank` is not reset between rounds; the failing rows
        // rely on its initial 0.
        int rank;
    } cases[] = {{0, "", 0}, {500, R"({"rank":7})", 0}, {200, "<html>", 0}, {200, "[]", 0}, {200, R"({"rank":7})", 7}};

    RankForm& form = keptForm<RankForm>();
    for (const auto& [status, body, rank] : cases) {
        answerWith(body, status);
        form.Request();
        // The form is reused, so a new request must first withdraw the outcome of the one before.
        EXPECT_FALSE(form.answerAvailable());
        frames(2);
        EXPECT_TRUE(form.answerAvailable());
        EXPECT_EQ(form.rank, rank) << body;
        EXPECT_EQ(form.requestFailed(), rank == 0) << body;
    }
}

TEST_F(Forms, WithNoServerARequestFailsAndTheLogHoldsNoSecret) {
    serverOption = "none";
    restart();
    VexLogger::LogLevel = 2;
    UserController::SetUserId("42", "hush");
    const std::string apiSecret = UserController::GetAPISecret();
    keptForm<RankForm>().Request();
    // The lookup uses an access key of its own, which must stay out of the log just like the
    // player's secret.
    LocationTracking::getInstance().Request();
    frames(2);

    EXPECT_TRUE(keptForm<RankForm>().requestFailed());
    EXPECT_THAT(log, HasSubstr("Error requesting get_rank"));
    EXPECT_THAT(log, Not(HasSubstr(apiSecret)));
    EXPECT_THAT(log, Not(HasSubstr(wire::locationAccessKey.get())));
}

TEST_F(Forms, ValuesReachTheServerAsTheyWereGiven) {
    createAccount();
    // Characters with a meaning in URLs: dots that a path would swallow, a slash, a question mark,
    // a hash, a percent sequence, a plus and a non-ASCII letter. They arrive unchanged only if
    // they are escaped exactly once.
    platform::device().model = "..";
    platform::device().operatingSystem = "GNU/Linux 6? #1 100%20 ü+=";

    scripts->add<SaveOutOfMemoryForm>().Request();
    frames(2);

    const auto event = serverDatabase().queryRow("SELECT body FROM events");
    ASSERT_TRUE(event) << log;
    const engine::Json report = engine::Json::parse(event->at(0).text());
    EXPECT_EQ(report["device"], "..");
    EXPECT_EQ(report["os"], platform::device().operatingSystem);
}

TEST_F(Forms, TheFormsThatNoScreenSendsUnderstandTheServer) {
    createAccount();
    auto& exists = keptForm<UserExistsForm>();
    auto& network = keptForm<CheckSocialNetworkForm>();
    auto& notifications = keptForm<NotificationsOffForm>();
    auto& ads = keptForm<StatisticAdsForm>();

    exists.Request(UserController::GetUserId(), UserController::GetAPISecret());
    network.Request(UserController::GetUserId(), UserController::GetAPISecret(), "77");
    notifications.Request(NotificationsOffForm::RequestType::Request);
    ads.Request("3");
    frames(2);

    EXPECT_TRUE(exists.doesUserExist());
    // The server has no link for "77", which is a valid answer without a result and not a failure.
    EXPECT_FALSE(network.requestFailed() || network.HasResult());
    EXPECT_TRUE(notifications.isOn());
    EXPECT_FALSE(ads.requestFailed());

    // From here on requests are noted, so the first one in the list is the request sent next.
    answerWith(R"({"notifcations":"on"})");
    notifications.Request(NotificationsOffForm::RequestType::Off);
    frames(2);
    EXPECT_TRUE(requests.at(0).url.ends_with("/1"));
    EXPECT_FALSE(notifications.hasResult());
}

TEST_F(Forms, TheRatingPanelOpensOnlyIfTheServerSaysSo) {
    const auto opensOn = [this](const char* answer) {
        answerWith(answer);
        RequestRatingPanelActivation::GetInstance().RequestRatingPanelActivationState();
        frames();
        return engine::scenes().isLoading("FeedbackScene");
    };
    // The refusals come first, since a scene that had begun to load would spoil the checks after
    // it. A missing or unknown value counts as no, while the text "True" counts as yes.
    for (const char* answer : {R"({"active":false})", R"({"active":"maybe"})", "{}"})
        EXPECT_FALSE(opensOn(answer)) << answer;
    EXPECT_TRUE(opensOn(R"({"active":"True"})"));
}

TEST_F(Forms, BothNoticesOfAMissingConnectionGoAwayAgain) {
    loadXml(R"(<Canvas name="Screen"/>)");
    FormBase::openNoInternetConnectionPrefab(engine::getObject("Screen"));
    InternetConnectionHandler::activateNotConnectedPanel(engine::getObject("Screen"));
    // The panel closes on its button; the other notice is not touched and has to vanish by itself
    // within three seconds.
    play(R"(until NoConnection
            wait 0.5
            tap NotConnectedPanel/ExitButton
            until-gone NotConnectedPanel 1
            until-gone NoConnection 3)");
}

TEST(FormBase, AQuotedAnswerGivesTheJsonInside) {
    // The outer quotes go and the escapes inside are undone; text that is no quoted JSON, as
    // below, gives an empty string.
    EXPECT_EQ(FormBase::cleanJSONString(R"("[{\"id\":1}]")"), R"([{"id":1}])");
    EXPECT_EQ(FormBase::cleanJSONString("\\x"), "");
}

} // namespace
} // namespace game
