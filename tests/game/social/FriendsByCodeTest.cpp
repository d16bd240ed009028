/*
 * Plays two players against one real server: one reads out an invitation code, the other types it,
 * and both then see the friendship, the boost and the referral reward. Only one game runs at a
 * time; openFriendsTabAs() switches between them by changing the data folder and restarting, so
 * what must survive a switch has to come from that folder or from the server. Requests are
 * answered over several frames, which is why the steps wait for an answer before they read the
 * screen.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/friends/InvitationCode.h"
#include "game/social/friends/SaveFriendlistRequests.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "server/Seed.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <set>

namespace game {
namespace {

/// Two games with their own data folders that take turns on one server, and do all that a player does by taps.
class FriendsByCode : public support::GameTest {
protected:
    FriendsByCode() {
        // The seed file is named before the server is built, and the game can be given the address
        // only once the server exists.
        server::seedFile.set(std::filesystem::absolute("assets/tables/social/ServerSeed.json").string());
        server.emplace(serverFolder.path() / "server.db");
        serverOption = server->address();
    }

    // The path may point into a temporary folder that ends with this object, so it is cleared
    // before the members are destroyed.
    ~FriendsByCode() override { otherDataFolder.clear(); }

    /// Quits the game that runs and opens this player's friends tab from the quarter. The first time, the player gets
    /// an account and a nickname, as the first fight gives them.
    void openFriendsTabAs(const support::TemporaryFolder* folder, const std::string& nickName) {
        // A null folder stands for the first player, who plays in the default data folder. The
        // path must be in place before restart(), so that the new run starts on the right player's
        // data.
        otherDataFolder = folder == nullptr ? std::filesystem::path() : folder->path();
        restart();
        open("QuarterScene");
        // True only on a player's first visit. Later visits find the account in the data folder,
        // and nickName is then ignored.
        if (!UserController::hasAccount()) {
            UserController::RequestCreateUser();
            untilAnswered([] { return UserController::hasAccount(); });
            PlayerProfileController::changeNickName(nickName, true);
            PlayerProfileController::handlePlayerProfileUpload();
            untilAnswered([] { return PlayerProfileController::getPlayerProfileUploadedState(); });
        }
        open("PlayerProfile", engine::LoadMode::Added);
        // The friends tab is tapped only after the leaderboard has been answered, as its content
        // depends on that data.
        untilAnswered([] { return GetLeaderboardRequest::GetInstance().isLeaderboardRequestCompleted(); });
        play("wait 0.5\ntap BottomNav/Tabs/BoostButton\nwait 0.5");
    }

    void enterCode(const std::string& code) {
        play("tap InviteFriendsPanel/Panel/CodeEntry/InputField\nwait 0.3");
        // Empties what an earlier try left in the field; otherwise the second code would be typed
        // behind the refused one.
        engine::getComponent<engine::InputField>("InviteFriendsPanel/Panel/CodeEntry/InputField").setText("");
        play(fmt::format("type \"{}\"\nwait 0.3\ntap InviteFriendsPanel/Panel/CodeEntry/SendButton\nwait 0.3", code));
    }

    static bool canCollectReferral() {
        return engine::getComponent<engine::Button>("ReferFriendReward/CollectButton").isInteractable();
    }

    // Members are destroyed in reverse order, so the server ends before the folder that holds its
    // database.
    support::TemporaryFolder serverFolder, bo;
    std::optional<server::Server> server;
};

TEST_F(FriendsByCode, TwoPlayersBecomeFriendsByTheTypedCodeSeeEachOtherAndPayTheReferralOnce) {
    openFriendsTabAs(nullptr, "Ann");
    // The boards show the nickname with the user id behind it, so the expected text has to be put
    // together while this player's game is the running one.
    const std::string ann = "Ann" + UserController::GetUserId();
    const std::string annCode = textAt("InviteFriendsPanel/Panel/OwnCode");
    play("tap InviteFriendsPanel/Panel/RewardsButton\nwait 0.5");
    EXPECT_FALSE(canCollectReferral());

    openFriendsTabAs(&bo, "Bo");
    // From here on this local name hides the fixture's folder of the same name, so the folder can
    // no longer be passed by that name below.
    const std::string bo = "Bo" + UserController::GetUserId();
    play("tap InviteFriendsPanel/Panel/AdFriendButton\nwait 0.3");
    std::string slip = annCode;
    // Changes the first character to one that surely differs: a code such as 1K58-M becomes
    // 2K58-M, and 0001-R becomes 1001-R. One wrong character is enough for a refusal.
    slip.front() = slip.front() == '1' ? '2' : '1';
    enterCode(slip);
    EXPECT_TRUE(isVisible("CodeRefused"));
    EXPECT_TRUE(isVisible("InviteFriendsPanel/Panel/CodeEntry")) << "to be put right";

    enterCode(annCode);
    EXPECT_FALSE(isVisible("CodeRefused"));
    EXPECT_FALSE(isVisible("InviteFriendsPanel/Panel/CodeEntry"));
    untilAnswered([] { return !SaveFriendlistRequests::isFriendRequestOpen(); });
    // The friends tab's reload waits for the boards, which the ranking tab's asks for.
    play("tap BottomNav/Tabs/RankingButton\nwait 0.3\ntap BottomNav/BoardChoice/FriendButton\nwait 0.5");
    play("tap Ranking/ReloadButton");
    untilAnswered([] { return GetLeaderboardRequest::GetInstance().isLeaderboardRequestCompleted(); });
    play("wait 0.5");
    // Compared as a set, because the order of the two rows is of no interest here. The index in
    // the path counts from 1.
    const std::set<std::string> board{textAt("FriendRankingRow(Clone)[1]/Panel/FriendNameText"),
                                      textAt("FriendRankingRow(Clone)[2]/Panel/FriendNameText")};
    EXPECT_EQ(board, (std::set<std::string>{ann, bo}));
    play("tap BottomNav/Tabs/BoostButton\nwait 0.5");
    EXPECT_EQ(textAt("Boost/Scroll View/Viewport/Content/FriendTile(Clone)/Panel/FriendNameText"), ann);
    EXPECT_EQ(textAt("ActualBoostFrame/ActualBoostText"), "5%");

    // Back in the first player's game, which took no part in typing the code: the friend and the
    // referral can have reached it only through the server.
    openFriendsTabAs(nullptr, "Ann");
    EXPECT_EQ(textAt("Boost/Scroll View/Viewport/Content/FriendTile(Clone)/Panel/FriendNameText"), bo);
    play("tap InviteFriendsPanel/Panel/RewardsButton\nwait 0.5");
    EXPECT_EQ(textAt("ReferFriendReward/ExplanationPanel/RefferedAmountText"), "1");
    ASSERT_TRUE(canCollectReferral());
    play("tap ReferFriendReward/CollectButton\nuntil-scene Congratulations 5");
    EXPECT_FALSE(canCollectReferral());

    openFriendsTabAs(nullptr, "Ann");
    play("tap InviteFriendsPanel/Panel/RewardsButton\nwait 0.5");
    EXPECT_FALSE(canCollectReferral()) << "once, also after a restart";
}

} // namespace
} // namespace game
