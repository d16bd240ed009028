/*
 * Checks sign-in, consent and attribution as the game sees them, through answers that arrive on a
 * later frame and through what a restart finds in the data folder. A test asks a service, runs a
 * frame to let the answer come, and then reads the service's state.
 */
#include "PlatformTest.h"
#include "platform/Setting.h"
#include "platform/accounts/Attribution.h"
#include "platform/accounts/Consent.h"
#include "platform/accounts/SignIn.h"
#include "platform/files/DataFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

class AccountsTest : public PlatformTest {
protected:
    /// The user's id, or nothing after a failure.
    std::optional<std::string> signInAndWait() {
        std::optional<bool> answer;
        signIn().authenticate([&](bool succeeded) { answer = succeeded; });
        // The answer must not come from within authenticate, but by the next frame. If none has
        // come by then, value() below throws, which fails the test instead of passing for a
        // refused sign-in.
        EXPECT_FALSE(answer.has_value());
        frame();
        if (!answer.value()) return std::nullopt;
        return signIn().user()->id;
    }
};

TEST_F(AccountsTest, EachDataFolderKeepsASignInIdOfItsOwn) {
    folder.write("settings.json", R"({"mine": 1})");
    restart();
    // Set before the sign-in, which keeps its id in the same settings: the id and the file's own
    // "mine" must outlast the restart, while this value must not.
    settings().set("onlyThisRun", true);
    const std::optional<std::string> first = signInAndWait();
    restart();
    EXPECT_EQ(signInAndWait(), first.value());
    EXPECT_TRUE(settings().find("mine"));
    EXPECT_FALSE(settings().find("onlyThisRun"));

    dataFolder().root().remove("settings.json");
    restart();
    EXPECT_NE(signInAndWait().value(), first);
}

TEST_F(AccountsTest, SignInFailsByASettingOrIfItsIdCannotBeKept) {
    dataFolder().disk().failAt(Disk::Step::Write);
    EXPECT_EQ(signInAndWait(), std::nullopt);
    settings().set("signInSucceeds", false);
    EXPECT_EQ(signInAndWait(), std::nullopt);
}

TEST_F(AccountsTest, AFailedConsentUpdateLeavesTheStatusUnknown) {
    for (const bool failing : {true, false}) {
        consent().setFailing(failing);
        consent().requestUpdate(
            [=](const std::optional<std::string>& error) { EXPECT_EQ(error.has_value(), failing); });
        frame();
        EXPECT_EQ(consent().status(), failing ? ConsentStatus::Unknown : ConsentStatus::NotRequired);
    }
}

TEST_F(AccountsTest, AnAnswerThatThrowsIsAFaultAndSparesTheNext) {
    signIn().authenticate([](bool) { throw std::runtime_error("gone"); });
    // The throwing answer is still waiting here, so both come in the one frame that this call
    // runs.
    EXPECT_TRUE(signInAndWait());
    EXPECT_EQ(engine::faults().size(), 1);
    engine::clearFaults();
}

TEST_F(AccountsTest, AttributionEventsAreWrittenInOrder) {
    attribution().sendEvent("Tutorial", {{"1", "Intro\n1"}});
    attribution().reportPurchase("4.99", "USD", {{"Level", "7"}});

    const std::vector<Attribution::Event> events = attribution().sentEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].values, (Attribution::Values{{"1", "Intro\n1"}}));
    // A purchase becomes an event too, with its price and currency added to the values that the
    // caller gave.
    EXPECT_EQ(events[1].values, (Attribution::Values{{"price", "4.99"}, {"currency", "USD"}, {"Level", "7"}}));
}

} // namespace
} // namespace platform
