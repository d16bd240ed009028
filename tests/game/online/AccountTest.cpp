/*
 * Starts the account controller against the test server and checks which user id and secret the
 * game ends up with. A test first arranges the stored preferences or the server's answer, then
 * calls startGame(), which replays a start while preferences and database stay as they are. The
 * outcome is read back from UserController, the server's tables and the log.
 */
#include "game/online/OnlineTest.h"

#include "game/foundation/online/account/GroupTesting.h"
#include "game/foundation/online/account/SocialUser.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "platform/accounts/SignIn.h"
#include "platform/files/Preferences.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class Account : public OnlineTest {
protected:
    /// As far as the account goes, a new run of the game.
    void startGame() {
        // The SocialUser of the previous start must be gone before the new controller arrives, and
        // the frame in between lets its destruction finish.
        keptObject("SocialUser").destroy();
        frames();
        scripts->add<UserController>();
        frames(15);
    }

    // Reads the first column of the first row, so the query may select an id as well as a count,
    // but it has to yield a row.
    std::int64_t countOnServer(wire::Sql sql) const { return serverDatabase().queryRow(sql)->at(0).integer(); }
};

TEST_F(Account, TheFirstStartMakesOneAndLaterStartsKeepIt) {
    scripts->add<UserController>();
    // Two controllers in the same frame must still lead to a single user, which the count of 1
    // below confirms.
    scripts->add<UserController>();
    frames(15);
    const std::string secret = UserController::GetSecret();
    ASSERT_TRUE(UserController::hasAccount()) << log;
    EXPECT_THAT(dataFolder().read("preferences.json"), Not(HasSubstr(secret)));

    startGame();

    EXPECT_EQ(UserController::GetSecret(), secret);
    EXPECT_EQ(countOnServer("SELECT count(*) FROM users"), 1);
    // Counting a column skips its nulls, so 1 means that the server noted a start for this user.
    EXPECT_EQ(countOnServer("SELECT count(last_start_at) FROM users"), 1);
    EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Account, OneThatTheServerHasForgottenIsReplacedAndLinked) {
    // The new database holds no user 999, so the replacement gets its first id, "1".
    UserController::SetUserId("999", "old");

    startGame();

    EXPECT_EQ(UserController::GetUserId(), "1");
    EXPECT_EQ(countOnServer("SELECT user_id FROM platform_links"), 1);
}

TEST_F(Account, AFreshInstallTakesOverTheOneLinkedToThePlayer) {
    startGame();
    const std::string firstSecret = UserController::GetSecret();
    // Without preferences the next start makes user 2 first; the platform link then leads back to
    // user 1 and its secret.
    platform::preferences().deleteAll();

    startGame();

    EXPECT_EQ(countOnServer("SELECT count(*) FROM users"), 2);
    EXPECT_EQ(UserController::GetUserId(), "1");
    EXPECT_EQ(UserController::GetSecret(), firstSecret);
}

TEST_F(Account, APlayerWhoSignedOutIsNotAskedAgain) {
    TutorialSettings::SetInt("AuthenticateSocialUser", 0);

    startGame();

    EXPECT_TRUE(SocialUser::Instance().IsAuthenticated());
    EXPECT_FALSE(platform::signIn().user());
    EXPECT_EQ(countOnServer("SELECT count(*) FROM platform_links"), 0);
}

TEST_F(Account, NonsenseFromTheServerNeitherMakesNorLosesOne) {
    for (const char* nonsense : {"", "<html>", "[1,2]", R"({"id":5})", R"({"id":{},"secret":[]})"}) {
        answerWith(nonsense);
        // The previous round left id 42 behind, which would hide whether nonsense makes an
        // account.
        platform::preferences().deleteAll();
        startGame();
        EXPECT_EQ(UserController::GetUserId(), "") << nonsense;

        UserController::SetUserId("42", "hush");
        startGame();
        EXPECT_EQ(UserController::GetUserId(), "42") << nonsense;
    }
}

TEST_F(Account, ASecretKeptInTheClearMovesToTheSecureStore) {
    platform::preferences().setString("secret", "hush");
    EXPECT_EQ(UserController::GetSecret(), "hush");
    // With the clear copy deleted, the second read below can no longer come from the preferences.
    EXPECT_FALSE(platform::preferences().hasKey("secret"));
    EXPECT_EQ(UserController::GetSecret(), "hush");
}

TEST_F(Account, TheFirstNumberInTheIdPicksTheTestGroup) {
    const auto groupsOf = [](const char* id) {
        UserController::SetUserId(id, "hush");
        return std::vector{GroupTesting::IsGroupA(), GroupTesting::IsGroupB(), GroupTesting::IsGroupC(),
                           GroupTesting::IsGroupD()};
    };
    EXPECT_EQ(groupsOf("7"), (std::vector{false, false, false, true}));
    // The number taken is 3045, not the 2 after the dash. The results agree with the remainder by
    // four: 3045 leaves 1 for B, 7 leaves 3 for D.
    EXPECT_EQ(groupsOf("u3045-2"), (std::vector{false, true, false, false}));
    EXPECT_EQ(groupsOf(""), (std::vector{true, true, true, true}));
}

} // namespace
} // namespace game
