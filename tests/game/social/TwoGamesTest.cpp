/*
 * Runs a real server and two players against each other to follow an invitation from the code to
 * the reward. Only one game runs at a time: playAs quits the current one and starts the other on
 * its own folder, and since the controllers are static they then speak for that player. After a
 * request some frames pass so that the answer arrives before the next step needs it. What one
 * player did reaches the other through the server's database alone, which is also read directly
 * once.
 */
#include "app/GameRun.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/friends/Referrals.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "platform/net/Http.h"
#include "server/Server.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"
#include "wire/Database.h"

#include <memory>
#include <optional>

namespace game {
namespace {

/// One server, and two players with their own data folders, who take turns on this machine.
class TwoGames : public support::SceneTest {
protected:
    // The server keeps its data in its own folder, so it outlasts the changes from one player's
    // game to the other.
    TwoGames() { server.emplace(serverFolder.path() / "server.db"); }

    ~TwoGames() override {
        if (run) run->quit();
    }

    /// Quits the game that runs, and starts the one on that folder.
    void playAs(const support::TemporaryFolder& folder) {
        // The old game is destroyed before the new one is made. Assigning the new one straight
        // away would build it while the old one still existed.
        if (run) run->quit();
        run.reset();
        run = std::make_unique<app::GameRun>(app::GameRun::Options{folder.path(), server->address(), false, false});
        loadXml(R"(<Object name="Scripts"/>)");
    }

    /// A new player who has chosen a nickname, whose profile the server has.
    static std::string createPlayer(const std::string& nickName) {
        // The id has to arrive first, since the upload sends the profile of that account.
        UserController::RequestCreateUser();
        frames(10);
        PlayerProfileController::changeNickName(nickName, true);
        PlayerProfileController::handlePlayerProfileUpload();
        frames(10);
        EXPECT_TRUE(PlayerProfileController::getPlayerProfileUploadedState()) << nickName;
        return UserController::GetUserId();
    }

    static std::vector<std::string> friendNames() {
        // Asks the server first; the list read below is what its answer left in the controller.
        GetLeaderboardRequest::GetInstance().requestAllFriendAndTopScorerProfilesAndScores();
        frames(10);
        std::vector<std::string> names;
        for (const PlayerProfileFriends& friendRecord : PlayerProfileController::getFriendList())
            names.push_back(friendRecord.playerProfileDisplay.name);
        return names;
    }

    static bool isOnTheBoard(const std::string& name) {
        const auto entries = GetLeaderboardRequest::GetInstance().getTopScorerListForLeaderboard(Board::NewYork);
        // The count turns into true for one entry or more.
        return std::ranges::count(entries, name, [](const auto& entry) { return entry.playerProfileDisplay.name; });
    }

    // Members are destroyed in reverse order: the game first, then the server, and the folders
    // that both write to last.
    support::TemporaryFolder serverFolder, ann, bo;
    std::optional<server::Server> server;
    std::unique_ptr<app::GameRun> run;
};

TEST_F(TwoGames, AnInvitationCodeMakesFriendsWhoSeeEachOtherAndPaysTheReferralOnce) {
    playAs(ann);
    const std::string annId = createPlayer("Ann");
    const std::string annCode = Referrals::ownInvitationCode();
    EXPECT_FALSE(Referrals::isRewardReadyToCollect());

    playAs(bo);
    const std::string boId = createPlayer("Bo");
    Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(annCode));
    frames(10);
    // The server's name for a player is the nickname with the user id behind it.
    EXPECT_EQ(friendNames(), std::vector<std::string>{"Ann" + annId});
    EXPECT_TRUE(isOnTheBoard("Ann" + annId));
    EXPECT_TRUE(isOnTheBoard("Bo" + boId));

    // Bo asks for Ann's full name. The answer is checked in the server's own table, because Bo's
    // game could show a name that the server has refused.
    PlayerProfileController::changeProfileName("Ann" + annId, false);
    frames(10);
    const auto names = wire::Database(serverFolder.path() / "server.db")
                           .query("SELECT name FROM profiles WHERE user_id = ?", {std::stoll(boId)});
    EXPECT_EQ(names.at(0).at(0).text(), "Bo" + boId) << "Ann's name is taken";

    playAs(ann);
    FriendProfilesRequest::GetInstance().requestAllPlayerProfilesFromFriends();
    frames(10);
    // Ann learns of Bo from the server's answer to her request, not from anything that Bo's game
    // left on this machine.
    EXPECT_EQ(PlayerProfileController::getPlayersInvitedToGame(), 1);
    EXPECT_EQ(friendNames(), std::vector<std::string>{"Bo" + boId});
    const auto reward = Referrals::collectNextReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->name, "ReferralReward1");
    // One invited player is worth one reward, so a second try comes back empty.
    EXPECT_FALSE(Referrals::collectNextReward());

    playAs(ann);
    EXPECT_EQ(PlayerProfileController::getRewardCollectedForReferrals(), 1);
    EXPECT_FALSE(Referrals::isRewardReadyToCollect()) << "once, also after a restart";

    playAs(bo);
    Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(annCode));
    frames(10);
    playAs(ann);
    FriendProfilesRequest::GetInstance().requestAllPlayerProfilesFromFriends();
    frames(10);
    EXPECT_EQ(PlayerProfileController::getPlayersInvitedToGame(), 1) << "a second entry of the code counts nothing";
}

TEST_F(TwoGames, CodesThatAreNoInvitationAreIgnored) {
    playAs(ann);
    const std::string annId = createPlayer("Ann");
    // In turn: no text, no key, a key without a value, an id that is not a number, and a family
    // without a sender. A player's own code is tried next and counts for as little.
    for (const char* code : {"", "nonsense", "requestor_userid=", "requestor_userid=1/../x", "vezaz_invite_id=3"})
        Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(code));
    Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(Referrals::ownInvitationCode()));
    frames(10);
    EXPECT_FALSE(SaveFriendlistRequests::isFriendRequestOpen());
    EXPECT_TRUE(friendNames().empty());

    std::vector<std::string> asked;
    // Answers each request here instead of sending it, and notes the address. The lambda refers to
    // asked, so it is taken off before the checks.
    platform::http().setResponder([&](const platform::HttpRequest& request) {
        asked.push_back(request.url);
        return platform::HttpResponse{.status = 200, .body = R"({"status":"failed"})"};
    });
    // The code names both a family and a sender. The family wins: a single request goes out, to
    // join it, and none to become friends.
    Referrals::CheckIfPlayerCameFromInvite(
        Referrals::readInvitationCode("vezaz_invite_id=5&max_members=20&requestor_userid=" + annId));
    frames(5);
    platform::http().setResponder({});
    ASSERT_EQ(asked.size(), 1U) << "a clan's invitation alone";
    EXPECT_NE(asked[0].find("join_vezaz_family"), std::string::npos);
}

} // namespace
} // namespace game
