/*
 * Lets two accounts act on each other through one real server, to check that what one player does
 * reaches the other. Only one game runs at a time: play(player) points it at that player's data
 * folder and restarts it. What the other player has done meanwhile is therefore read from the
 * server again before it is checked, and ids needed on the other side are first copied into
 * locals. Requests are answered later, so each is followed by a wait for the state it changes, or
 * by settle() where no such state is watched.
 */
#include "engine/graphics/Canvas.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/racketeering/ExpeditionStage.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/social/friends/FriendRequests.h"
#include "game/social/friends/Referrals.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"
#include "server/Seed.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "wire/Protocol.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

using Role = VezazMember::Role;
using Kind = VezazReward::VezazRewardType;

/// Two games that take turns on one server of their own: the first in the test's data folder, the second in another.
class TwoPlayersTest : public support::GameTest {
protected:
    // The order matters: the seed file is named before the server is built, and the address is set
    // before play() restarts the game to use it. Both players get their accounts here, and the
    // second is left in play, so a test that begins with the first has to switch.
    TwoPlayersTest() {
        server::seedFile.set(std::filesystem::absolute("assets/tables/social/ServerSeed.json").string());
        server.emplace(serverFolder.path() / "server.db");
        serverOption = server->address();
        play(first);
        play(second);
    }

    // The folders are members and are destroyed after this body, so the setting that may still
    // point into the second one is emptied first.
    ~TwoPlayersTest() override { otherDataFolder.clear(); }

    // A null folder stands for the test's own data folder, and an empty userId for a player
    // without an account yet.
    struct Player {
        const support::TemporaryFolder* folder = nullptr;
        std::string userId;
        std::string secret;
    };

    /// Quits the other game and goes on with this player's; the first time, the player gets an account.
    void play(Player& player) {
        // Set before the restart, since the game that comes up is the one that should read this
        // folder. An empty path means the test's own.
        otherDataFolder = player.folder == nullptr ? std::filesystem::path() : player.folder->path();
        restart();
        open("QuarterScene");
        // Asks the test's record, not the game: on later turns the account is already in the
        // player's folder, and a second one must not be made.
        if (player.userId.empty()) {
            UserController::RequestCreateUser();
            untilAnswered([] { return UserController::hasAccount(); });
            // Kept on the test's side, so that the other player can name this one and postAs() can
            // sign for him while his game is not running.
            player.userId = UserController::GetUserId();
            player.secret = UserController::GetSecret();
        }
    }

    // For requests whose effect the asking game does not show, so that there is no condition to
    // wait for. The 40 frames with 5 ms of sleep each give the server at least 200 ms.
    static void settle() {
        for (int frame = 0; frame < 40; ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// The second player befriends the first, who then starts the first racketeering on offer.
    void firstStartsARacketeeringWithSecondAsFriend() {
        // The friendship is made before the start, and the method ends with the first player in
        // play.
        play(second);
        FriendRequest::GetInstance().createFriendRequest(first.userId, false, false);
        settle();
        play(first);
        CreateRacketeeringRequest::GetInstance().createRackteeringRequest(
            RacketeeringManager::getAllRacketeerings().at(0), {});
        // Waits until the start has been accepted, so that a caller who switches players at once
        // does not leave before the server knows of it.
        untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    }

    /// A removed member's clan screen finds out, and shows the lobby.
    void openClansAsOutsider() {
        // This game has not heard of the removal and still takes its player for a member; the clan
        // screen is what corrects it.
        EXPECT_TRUE(VezazController::isPlayerVezazMember());
        open("VezazClanScene", engine::LoadMode::Added);
        untilAnswered([] { return !VezazController::isPlayerVezazMember(); });
        // play(Player&) hides the base class's play() for scripts, so scripts are run through the
        // qualified name throughout this class.
        GameTest::play("wait 1");
        EXPECT_TRUE(isVisible("NoClanPanel"));
    }

    void openClans() {
        open("VezazClanScene", engine::LoadMode::Added);
        // The player in play must belong to a clan, or this wait is in vain. The button is tapped
        // only once the family has been loaded.
        untilAnswered([] { return VezazController::getVezazFamily().has_value(); });
        GameTest::play(R"(wait 1
                          tap MyClanButton
                          wait 0.5)");
    }

    /// Searches the lobby with the words typed after what the search field holds, and opens the family found.
    void openFoundProfile(std::string_view words) {
        // Needs the lobby on the screen. The words go into a quoted argument of the script, so
        // they must not hold a quotation mark.
        GameTest::play(fmt::format(R"(tap RecommendationHeaderPanel/InputField
                                      type "{}"
                                      tap SearchButton
                                      wait 0.5)",
                                   words));
        // The row appears only after the server has answered the search, so it is awaited before
        // it is tapped.
        untilAnswered([] { return isVisible("ClanRow(Clone)"); });
        GameTest::play(R"(wait 0.5
                          tap ClanRow(Clone)
                          wait 0.5)");
        untilAnswered([] { return GetVezazInfoRequest::GetInstance().isRequestDone(); });
        GameTest::play("wait 1");
    }

    /// The player asks the server from another device, while the game shown goes on.
    std::string postAs(const Player& player, const std::string& key, const std::string& body) const {
        // The call blocks until the server answers, and no frame of the game runs meanwhile: the
        // game shown cannot notice the change.
        httplib::Client client(server->address());
        // The segments are already escaped by pathSegment(); a second encoding by the client would
        // change the path that was signed.
        client.set_url_encode(false);
        // The path is made of the request's key, the user's id and a value made from his secret,
        // each escaped, and is then signed as a whole.
        const std::string form =
            key + wire::pathSegment(player.userId) + wire::pathSegment(wire::makeApiSecret(player.secret));
        const httplib::Result result = client.Post(wire::signedPath(form), body, "application/json");
        // Without a connection the result is empty, and so is the text returned, which then fails
        // the caller's comparison.
        return result ? result->body : "";
    }

    /// The full read of the player's own clan, as the joined panel asks for it.
    void readOwnClan() {
        // The answer refreshes what VezazController holds, such as members, points and the
        // player's own role. It is also how a player who was thrown out learns of it.
        GetVezazInfoRequest::GetInstance().getVezazInfos(VezazController::getVezazId(), {}, {});
        untilAnswered([] { return GetVezazInfoRequest::GetInstance().isRequestDone(); });
    }

    // Members are destroyed in reverse order, so the server goes before the folder with its
    // database.
    support::TemporaryFolder serverFolder;
    support::TemporaryFolder secondFolder;
    // Optional because it can be built only in the constructor's body, after the seed file has
    // been named.
    std::optional<server::Server> server;
    // Has no folder of his own and so plays in the test's data folder.
    Player first;
    Player second{&secondFolder};
};

TEST_F(TwoPlayersTest, FoundFindJoinEarnBuyPromoteKickAndLeave) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest({.vezazName = "Two Of Us", .vezazDescription = "x"}, {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    EXPECT_EQ(VezazController::getVezazRole(), Role::BOSS);
    // The points are checked only when the clan is next read, so there is nothing to wait for here
    // but time.
    AddVezazPointsRequest::GetInstance().addVezazPointsRequest(5000);
    settle();

    play(second);
    FriendRequest::GetInstance().createFriendRequest(first.userId, false, false);
    std::vector<VezazFamily> hits;
    engine::Object& owner = engine::createObject("Lobby");
    // The words are lower case and come from the middle of "Two Of Us", so the search has to
    // ignore case and match inside a name.
    FindVezazByNameRequest::GetInstance().searchForVezazByNameRequest(
        "of us", {owner}, [&hits](const std::vector<VezazFamily>& found) { hits = found; });
    untilAnswered([&hits] { return !hits.empty(); });
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits.front().vezazMembers.size(), 1U);
    JoinVezazRequestController::GetInstance().joinVezazRequest(hits.front().id, Role::STANDARD, 10);
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    EXPECT_EQ(VezazController::getVezazRole(), Role::STANDARD);
    // A factor of 1 changes nothing: the clan has bought no bonus yet.
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location1), 1.f);

    play(first);
    readOwnClan();
    ASSERT_EQ(VezazController::getVezazFamily()->vezazMembers.size(), 2U);
    EXPECT_EQ(VezazController::getVezazFamily()->valuePoints, 5000);
    // The founder stands first in the list and the one who joined second. The copy keeps his id
    // for the promotion below.
    const VezazMember joiner = VezazController::getVezazFamily()->vezazMembers.at(1);
    // The price is the whole balance of 5,000, so exactly 0 must be left.
    BuyVezazRewardRequest::GetInstance().SendBuyVezazRewardRequest(
        {.vezazRewardType = Kind::IdleCashIncreaseNY, .priceInPoints = 5000, .level = 1}, {}, {});
    untilAnswered([] { return BuyVezazRewardRequest::GetInstance().isRequestDone(); });
    ASSERT_EQ(VezazController::getItemsBought().size(), 1U);
    EXPECT_EQ(VezazController::getVezazFamily()->valuePoints, 0);
    RoleUpdateVezazMemberRequest::GetInstance().updateVezazMemberRequest(joiner.id, Role::UNDER_BOSS, {}, {});
    untilAnswered([] { return RoleUpdateVezazMemberRequest::GetInstance().isRequestDone(); });

    play(second);
    // The rewards arrive after the restart by a request of their own. Being done is not enough,
    // since an answer without rewards would leave the factor at 1.
    untilAnswered([] {
        return GetVezazRewardsRequest::GetInstance().isRequestDone() &&
               !GetVezazRewardsRequest::allVezazRewards.empty();
    });
    // Level 1 is entry 0 of the table. The reward bought holds for the first location only, so the
    // second stays at 1.
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location1), VezazReward::bonusBase10InLevel.at(0));
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location2), 1.f);
    readOwnClan();
    EXPECT_EQ(VezazController::getVezazRole(), Role::UNDER_BOSS);
    // Read in the second player's game because the first one's needs it for the kick.
    const int joinerMemberId = VezazController::getMemberId();

    play(first);
    // Takes another member's id, so he is the one who leaves; the player who asks stays in the
    // clan.
    QuitVezazRequest::GetInstance().quitVezazRequest(VezazController::getVezazId(), joinerMemberId, Role::UNDER_BOSS,
                                                     true, {}, {});
    untilAnswered([] { return QuitVezazRequest::GetInstance().isRequestDone(); });
    EXPECT_TRUE(VezazController::isPlayerVezazMember());

    play(second);
    // Only this read tells the second player that he is out, and the bonus must go with the
    // membership.
    readOwnClan();
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(VezazController::getIdleCashIncrease(Location::Location1), 1.f);

    play(first);
    // This time the id is the boss's own, so he leaves himself.
    QuitVezazRequest::GetInstance().quitVezazRequest(VezazController::getVezazId(), VezazController::getMemberId(),
                                                     Role::BOSS, false, {}, {});
    untilAnswered([] { return !VezazController::isPlayerVezazMember(); });
    // The restart shows that the leaving was saved and is not only known to the running game.
    restart();
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(VezazController::getVezazRole(), Role::QUITTED);
}

TEST_F(TwoPlayersTest, AFriendJoinsARacketeeringAndBothCollectOnce) {
    play(second);
    FriendRequest::GetInstance().createFriendRequest(first.userId, false, false);
    settle();

    play(first);
    // A copy whose drawn rewards are replaced by fixed ones, so that the payout is known: an Epic
    // BossMoney is worth 200.
    Racketeering offer = RacketeeringManager::getAllRacketeerings().at(2);
    offer.expeditionRewards = {{Rarity::Epic, RacketeeringRewards::BossMoney},
                               {Rarity::Rare, RacketeeringRewards::Ticket}};
    CreateRacketeeringRequest::GetInstance().createRackteeringRequest(offer, {});
    untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    // The started offer is gone from the list, although its rewards were changed before it was
    // sent.
    EXPECT_EQ(RacketeeringManager::getAllRacketeerings().size(), 4U);
    EXPECT_EQ(RacketeeringManager::getAmountOfRacketeeringsToday(), 1);

    play(second);
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    untilAnswered([] { return !RacketeeringManager::getFriendRacketeerings().empty(); });
    // A copy, because the friends' list is asked for again after the collect.
    const FriendRacketeering shared = RacketeeringManager::getFriendRacketeerings().front();
    // A friend's list comes in the order of the kinds.
    const auto byKind = [](std::vector<RacketeeringReward> rewards) {
        // Sorts its own copy of the list, so both sides can be compared without changing either.
        std::ranges::sort(rewards, {}, &RacketeeringReward::racketeeringRewards);
        return rewards;
    };
    EXPECT_EQ(byKind(shared.racketeering.expeditionRewards), byKind(offer.expeditionRewards));
    // The player who started it is not counted among those who joined.
    EXPECT_EQ(shared.amountOfUsersJoined, 0);
    JoinRacketeeringRequest::GetInstance().requestJoinRacketeering(shared.racketeering, {});
    untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    // To the one who joins, the starter is the participating friend.
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->participatingFriends.size(), 1U);

    // Collects the same racketeering twice and returns what both requests together brought. If the
    // second one paid too, the sum would be 400 instead of 200.
    const auto collect = [] {
        const int before = GameManager::getBossMoney();
        // The server pays by its own clock, once the whole time has run.
        const Rarity rarity = RacketeeringManager::getActiveRacketeering()->rarityType;
        engine::clock().shift(
            engine::TimeSpan::fromSeconds(RacketeeringManager::getDurationForExpeditionInSeconds(rarity)));
        // The id is taken now, because after the first answer there is no active racketeering left
        // to ask for it.
        const int id = RacketeeringManager::getActiveRacketeering()->id;
        DeleteRacketeeringRequest::GetInstance().requestDeactivateRacketeering(id, {}, {});
        untilAnswered([] { return !RacketeeringManager::getActiveRacketeering().has_value(); });
        DeleteRacketeeringRequest::GetInstance().requestDeactivateRacketeering(id, {}, {});
        // The second request changes no state that could be watched, so the wait is for its answer
        // alone.
        untilAnswered([] { return !DeleteRacketeeringRequest::GetInstance().isWaitingForResponse(); });
        return GameManager::getBossMoney() - before;
    };
    const auto moneyOf = [](const Racketeering& racketeering) {
        const auto money =
            RacketeeringReward::getRewardIfInList(RacketeeringRewards::BossMoney, racketeering.expeditionRewards);
        return money ? RacketeeringReward::getBossMoneyRewardIndex(money->rarityType) : 0;
    };
    // Guards the checks below: if the reward were worth nothing, 0 would equal 0 and they would
    // pass without any payment.
    ASSERT_EQ(moneyOf(offer), 200);
    EXPECT_EQ(collect(), moneyOf(offer));
    // The first player's racketeering is still running, but the one who has collected his share
    // must not be offered it again.
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    untilAnswered([] { return GetFriendsRacketeering::GetInstance().isDoneRequesting(); });
    EXPECT_TRUE(RacketeeringManager::getFriendRacketeerings().empty());

    play(first);
    // The first game learns that someone joined only by asking for its own racketeering again.
    GetPlayerRacketeeringRequest::GetInstance().requestActiveRacketeering();
    untilAnswered([] { return GetPlayerRacketeeringRequest::GetInstance().playerRacketeeringRequestAvailable(); });
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->participatingFriends.size(), 1U);
    // The reward is not shared out: the starter gets the full 200 as well.
    EXPECT_EQ(collect(), moneyOf(offer));
}

TEST_F(TwoPlayersTest, TheBossPromotesAndThrowsOutAMemberOnTheClanScreen) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest({.vezazName = "Bosses", .vezazDescription = "x"}, {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    // Kept in a local because the second player's game does not know the clan.
    const int clan = VezazController::getVezazId();
    play(second);
    JoinVezazRequestController::GetInstance().joinVezazRequest(clan, Role::STANDARD, 10);
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });

    play(first);
    openClans();
    // Row 1 is the boss and row 2 the new member. The boss has no settings button on his own row.
    EXPECT_EQ(textAt("MemberRow(Clone)[2]/MemberRankText"), "STANDARD");
    EXPECT_FALSE(isVisible("MemberRow(Clone)[1]/MemberSettingsButton"));
    GameTest::play(R"(tap MemberRow(Clone)[2]/MemberSettingsButton
                      wait 1
                      tap MemberRoleDropDown
                      wait 0.5
                      tap Option[2]
                      wait 0.5
                      tap SaveButton
                      wait 0.5)");
    // Two answers are awaited in turn: the role change, then the new read of the clan that the
    // screen is built from.
    untilAnswered([] { return RoleUpdateVezazMemberRequest::GetInstance().isRequestDone(); });
    untilAnswered([] { return GetVezazInfoRequest::GetInstance().isRequestDone(); });
    // The member list has to be opened again after that read.
    GameTest::play(R"(wait 1
                      tap MyClanButton
                      wait 0.5)");
    EXPECT_EQ(textAt("MemberRow(Clone)[2]/MemberRankText"), "UNDER_BOSS");

    GameTest::play(R"(tap MemberRow(Clone)[2]/MemberSettingsButton
                      wait 1
                      tap KickMemberButton
                      wait 0.5)");
    untilAnswered([] { return QuitVezazRequest::GetInstance().isRequestDone(); });
    // The kick follows the same pattern, and the count in the panel is right only after the second
    // answer.
    untilAnswered([] { return GetVezazInfoRequest::GetInstance().isRequestDone(); });
    GameTest::play("wait 1");
    EXPECT_EQ(textAt("MemberPanel/MemberText"), "1/10");

    play(second);
    openClansAsOutsider();
}

TEST_F(TwoPlayersTest, APlayerFindsAClanByNameAndJoinsItOnTheClanScreen) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest({.vezazName = "Open Doors", .vezazDescription = "Come in."},
                                                         {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });

    play(second);
    open("VezazClanScene", engine::LoadMode::Added);
    untilAnswered([] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
    // One letter is too little to search for, and the player is told so.
    GameTest::play(R"(wait 1
                      tap RecommendationHeaderPanel/InputField
                      type "o"
                      tap SearchButton
                      wait 1)");
    EXPECT_TRUE(isVisible("SearchTooShortNotice"));
    // The notice lies over the lobby and has to be closed before the field can be used again.
    GameTest::play(R"(tap SearchTooShortNotice/ExitButton
                      wait 1)");
    // The field still holds the "o" of the first try, so the search is for "open d", which finds
    // "Open Doors".
    openFoundProfile("pen d");
    EXPECT_EQ(textAt("ClanProfilePanel/Content/Header"), "Open Doors");
    GameTest::play(R"(tap JoinButton
                      wait 0.5)");
    // Joining is followed by a read of the clan, and the joined panel takes its member count from
    // that.
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    untilAnswered([] { return GetVezazInfoRequest::GetInstance().isRequestDone(); });
    GameTest::play("wait 1.5");
    EXPECT_TRUE(isVisible("JoinedClanPanel"));
    EXPECT_FALSE(isVisible("ClanProfilePanel"));
    EXPECT_EQ(textAt("MemberPanel/MemberText"), "2/10");
    // A new member does not get the button with which the boss invites in the test further down.
    EXPECT_FALSE(isVisible("InviteFriendsButton"));
}

// Another family's profile shows an announcement of more lines than its box has room for under a scroll, so that an
// outsider reads it to its last line before he joins.
TEST_F(TwoPlayersTest, AFamilysLongAnnouncementCanBeReadToItsLastLineOnItsProfile) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest(
        {.vezazName = "Long Notes",
         .vezazDescription = "Meet at nine.\nBring cash.\nKeep quiet.\nNo cops.\nNo rats.\nBe on time.\nThat is all."},
        {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });

    // The short window makes the box too small for the seven lines. It is set before play(), whose
    // restart brings it into effect.
    windowSize = "1080x1440";
    play(second);
    open("VezazClanScene", engine::LoadMode::Added);
    untilAnswered([] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
    GameTest::play("wait 1");
    openFoundProfile("long");
    GameTest::play("check");
    const engine::Rect box = engine::screenRectOf(engine::getObject("ClanInformationTop/InformationBoxPanel"));
    // Screen rectangles count y from the bottom and the script from the top, so a centre at 900 is
    // given as 540. The ten notches down are meant to reach the end of the text.
    GameTest::play(fmt::format("wheel {} {} -10\nwait 1", box.center().x, 1440 - box.center().y));
    // Measured after the scroll, since the text moves and its box does not.
    const engine::Rect text = engine::screenRectOf(engine::getObject("InformationBoxPanel/ClanNotificationText"));
    // With y growing upwards, min.y is the lower edge: the text's end must not lie below the box,
    // with one pixel allowed for rounding.
    EXPECT_GE(text.min.y, box.min.y - 1) << "the announcement's last line, scrolled to its end";
}

// The boss shares his invitation through the clan screen; anyone could write a link that names him, but only his game
// can prove that he made it.
TEST_F(TwoPlayersTest, TheBosssInvitationLetsAPlayerIntoAClanByInvitationOnly) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest(
        {.vezazName = "By Word", .vezazDescription = "Ask us.", .type = VezazFamily::VezazType::INVITE_ONLY}, {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    openClans();
    GameTest::play(R"(tap InviteFriendsButton
                      wait 0.5)");
    // The button puts the link on the clipboard, where the test picks it up as the boss would to
    // send it on.
    const std::string link = platform::desktop().clipboard();
    const std::string linkStart = links::storePage.get() + "&";
    ASSERT_TRUE(link.starts_with(linkStart)) << link;
    // What follows the store page and its "&" is the invitation that the invited player's game
    // gets to read.
    const std::string invitation = link.substr(linkStart.size());
    // Cuts off the proof and keeps the rest, which still names the boss. Without the marker,
    // substr() would return the whole text, and the check below would catch it.
    const std::string forged = invitation.substr(0, invitation.find("&invite_proof="));
    ASSERT_NE(forged, invitation);

    play(second);
    engine::Object& tab = engine::createObject("FriendsTab");
    std::optional<JoinRefusal> refusal;
    const JoinVezazRequestController::Hooks hooks{
        .openJoinRefusedPanel = [&refusal](JoinRefusal why) { refusal = why; }};
    // True here means only that an invitation was recognised; whether it lets the player in is the
    // server's answer, which arrives later through the hook.
    EXPECT_TRUE(Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(forged), {tab}, hooks));
    untilAnswered([&refusal] { return refusal.has_value(); });
    EXPECT_EQ(refusal, JoinRefusal::InvitationNeeded) << "a link that only names the boss";
    EXPECT_FALSE(VezazController::isPlayerVezazMember());

    // The same player tries again with the proof, so the refusal before must not have shut him
    // out.
    EXPECT_TRUE(Referrals::CheckIfPlayerCameFromInvite(Referrals::readInvitationCode(invitation)));
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    EXPECT_EQ(VezazController::getVezazRole(), Role::STANDARD);
}

// The profile offers to join a clan open to all; its boss makes it one by invitation only before the tap.
TEST_F(TwoPlayersTest, AClanThatNoLongerTakesAnyoneSaysSoOverItsProfile) {
    play(first);
    CreateVezazRequest::GetInstance().createVezazRequest({.vezazName = "Open Doors", .vezazDescription = "Come in."},
                                                         {}, {});
    untilAnswered([] { return VezazController::isPlayerVezazMember(); });
    const int clanId = VezazController::getVezazId();

    play(second);
    open("VezazClanScene", engine::LoadMode::Added);
    untilAnswered([] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
    GameTest::play("wait 1");
    openFoundProfile("open d");
    // Makes sure that the profile was read while the clan was still open, or there would be no
    // outdated button to tap.
    ASSERT_TRUE(isVisible("JoinButton"));

    // The doubled braces come out of fmt as single ones. The type 1 makes the clan one by
    // invitation only.
    const std::string edit = fmt::format(
        R"({{"vezazName":"Open Doors","vezazId":{},"vezazDescription":"Come in.","vezazLogoIndex":0,"vezazType":1}})",
        clanId);
    // Posted outside the game, so the second player stays on the profile. Switching players would
    // restart the game and lose that screen.
    EXPECT_EQ(postAs(first, "update_vezaz_family", edit), R"({"status":"updated"})");
    GameTest::play(R"(tap JoinButton
                      wait 0.5)");
    untilAnswered([] { return isVisible("JoinRefusedNotice"); });
    GameTest::play("wait 1");
    EXPECT_EQ(textAt("JoinRefusedNotice/Text"),
              "This family takes new members only when one of its bosses or inviters invites them.");
    // A refusal is an answer from the server and must not be shown as a lost connection.
    EXPECT_FALSE(isVisible("NoConnection")) << "a refusal, not a dead line";
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    GameTest::play(R"(tap JoinRefusedNotice/ExitButton
                      wait 1)");
    // Closing the notice reads the family again, and the new state no longer offers to join.
    EXPECT_FALSE(isVisible("JoinButton")) << "the profile has been read again";
}

TEST_F(TwoPlayersTest, AFriendJoinsOnTheRacketeeringScreen) {
    firstStartsARacketeeringWithSecondAsFriend();

    play(second);
    open("RacketeeringScene", engine::LoadMode::Added);
    GameTest::play(R"(wait 1
                      tap SelectButton
                      wait 0.5)");
    untilAnswered([] { return GetFriendsRacketeering::GetInstance().isDoneRequesting(); });
    // Three drags of 900 pixels each move the list far enough to bring the friend's card into
    // reach; the pauses let it come to rest.
    GameTest::play(R"(wait 0.5
                      drag 540 1400 540 500
                      wait 0.3
                      drag 540 1400 540 500
                      wait 0.3
                      drag 540 1400 540 500
                      wait 1.5)");
    // The starter counts here, so the card says 1 of 5 before anyone has joined.
    EXPECT_EQ(textAt("FriendCard(Clone)/BottomPanel/InviteText"), "1/5 joined");
    GameTest::play(R"(tap FriendCard(Clone)/BottomPanel/JoinButton
                      wait 0.5)");
    untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    GameTest::play("wait 2");
    EXPECT_TRUE(isVisible("ActiveRacketeeringPanel"));
    EXPECT_FALSE(isVisible("SelectRacketeeringPanel"));
    // Here the player himself is left out: one friend, the starter, of the four who fit beside
    // him.
    EXPECT_EQ(textAt("FriendsInvitedText"), "1/4");
    // Joining a friend's racketeering uses up one of the day's starts just as an own one does.
    EXPECT_EQ(RacketeeringManager::getAmountOfRacketeeringsToday(), 1);
    GameTest::play("shot " + (std::filesystem::temp_directory_path() / "racket-joined.png").string());
}

TEST_F(TwoPlayersTest, TheReloadButtonPutsAFriendWhoJoinedOnTheStage) {
    firstStartsARacketeeringWithSecondAsFriend();

    open("RacketeeringScene", engine::LoadMode::Added);
    GameTest::play("wait 2");
    // Looks the stage up on each call, because the restarts between the counts build a new scene.
    const auto figures = [] {
        const auto stage = engine::findAny<ExpeditionStage>();
        int count = 0;
        for (int place = 0; place < stage->placeCount(); ++place)
            count += stage->playerAt(place) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(figures(), 1);

    play(second);
    // The second player joins by requests alone; only the first player's screen is under test
    // here.
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    untilAnswered([] { return !RacketeeringManager::getFriendRacketeerings().empty(); });
    JoinRacketeeringRequest::GetInstance().requestJoinRacketeering(
        RacketeeringManager::getFriendRacketeerings().front().racketeering, {});
    untilAnswered([] { return RacketeeringManager::getActiveRacketeering().has_value(); });

    play(first);
    open("RacketeeringScene", engine::LoadMode::Added);
    GameTest::play("wait 2");
    // Opening the scene again does not yet show the friend who joined; that takes the reload
    // below.
    EXPECT_EQ(figures(), 1);
    GameTest::play("tap TopBar/Top/ReloadButton");
    // The reload sends the request, and the stage can place the friend only after the answer.
    untilAnswered([] { return GetPlayerRacketeeringRequest::GetInstance().playerRacketeeringRequestAvailable(); });
    GameTest::play("wait 2");
    EXPECT_EQ(RacketeeringManager::getActiveRacketeering()->participatingFriends.size(), 1U);
    EXPECT_EQ(figures(), 2);
}

} // namespace
} // namespace game
