/*
 * Shows that names and descriptions with markup in them are drawn letter by letter in the lists
 * that show other players. The fixture writes a seed file with one rival and one family, starts a
 * server on it and connects a new player. The test then walks through the profile, the mini game's
 * ranking and the family screens, and compares what the labels draw with the constants. Each
 * screen is read after its request has been answered, as its rows come from that answer.
 */
#include "drive/Sight.h"
#include "engine/graphics/Text.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "server/Seed.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

// If it were understood, the tag would leave just a huge X. In the description the tags are
// nested, so taking away a single layer would not pass either.
constexpr const char* markedName = "<size=500>X</size>";
constexpr const char* markedClan = "<b>Big</b> Family";
constexpr const char* markedDescription = "<color=#FF0000>We <size=200>rule</size></color>";

/// A server whose one rival and one family wrote markup into their names and the family's description, and a new
/// player who looks at them where the game lists other players.
class WrittenByPlayers : public support::GameTest {
protected:
    WrittenByPlayers() {
        // The order is fixed: the file is written and named before the server starts, and the
        // server's address is set before the game restarts, so that the restarted game connects to
        // this server.
        serverFolder.write("seed.json", engine::Json::object({{"rivals", engine::Json::array({rival()})},
                                                              {"clans", engine::Json::array({family()})}})
                                            .dump());
        server::seedFile.set((serverFolder.path() / "seed.json").string());
        server.emplace(serverFolder.path() / "server.db");
        serverOption = server->address();
        restart();
        open("QuarterScene");
        UserController::RequestCreateUser();
        // Waits for the account, since the screens ask the server as this player.
        untilAnswered([] { return UserController::hasAccount(); });
    }

    ~WrittenByPlayers() override {
        // The server goes before the option is set back. The option is shared by the whole
        // program, so the tests that follow must find the usual seed file again.
        server.reset();
        server::seedFile.set(std::filesystem::absolute("assets/tables/social/ServerSeed.json").string());
    }

    static engine::Json rival() {
        // The huge income and the high score put the rival above the new player, so the first row
        // of both rankings is the rival's.
        return engine::Json::object({{"name", markedName},
                                     {"picture", 1},
                                     {"VIPIndex", 0},
                                     {"NewYorkIC", 1e30},
                                     {"ChicagoIC", 0},
                                     {"HollywoodIC", 0},
                                     {"LasVegasIC", 0},
                                     {"MiamiIC", 0},
                                     {"MiniGame", 999'999},
                                     {"lastUnlockedLocation", "A1"}});
    }

    static engine::Json family() {
        // Just one member, so the member list has a single row, and the path to its name fits one
        // label.
        return engine::Json::object({{"name", markedClan},
                                     {"description", markedDescription},
                                     {"logo", 0},
                                     {"type", 0},
                                     {"experiencePoints", 0},
                                     {"coins", 0},
                                     {"members", 1}});
    }

    /// What the label at that path draws: with markup understood, the tags would be gone.
    static std::string drawnAt(std::string_view path) {
        return drive::theOneSeenAt(path).object->get<engine::Text>().plainText();
    }

    support::TemporaryFolder serverFolder;
    std::optional<server::Server> server;
};

TEST_F(WrittenByPlayers, NamesAndDescriptionsDrawEveryLetterAsWritten) {
    open("PlayerProfile", engine::LoadMode::Added);
    untilAnswered([] { return isVisible("WorldScrollView/Viewport/Content/Row1/Panel/FriendNameText"); });
    EXPECT_EQ(drawnAt("WorldScrollView/Viewport/Content/Row1/Panel/FriendNameText"), markedName);

    // Goes back to the plain scene between the screens, so that each one is added to the same
    // base.
    open("QuarterScene");
    open("MiniGameRanking", engine::LoadMode::Added);
    // The tap on the global ranking has to wait for the board, or the list would still be without
    // its first line.
    untilAnswered([] { return GetMiniGameLeaderboardRequest::GetInstance().board.has_value(); });
    play("wait 0.5\ntap BottomNav/GlobalRanking\nwait 0.3");
    EXPECT_EQ(drawnAt("WorldScrollView/Viewport/Content/Line1/Panel/FriendNameText"), markedName);

    open("QuarterScene");
    open("VezazClanScene", engine::LoadMode::Added);
    untilAnswered([] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
    play("wait 1");
    EXPECT_EQ(drawnAt("ClanRow(Clone)/ClanProfile/MemberNameText"), markedClan);
    play("tap ClanRow(Clone)\nuntil ClanProfilePanel/Content/Header\nwait 1");
    EXPECT_EQ(drawnAt("ClanProfilePanel/Content/Header"), markedClan);
    EXPECT_EQ(drawnAt("InformationBoxPanel/ClanNotificationText"), markedDescription);
    play("tap ViewMembersButton\nuntil MemberRow(Clone)\nwait 0.5");
    // The family's only member is the seeded rival, so the rival's name is checked a third time,
    // now in a list of members.
    EXPECT_EQ(drawnAt("MemberRow(Clone)/MemberNameText"), markedName);
}

} // namespace
} // namespace game
