/*
 * Drives the profile scene through its ranking, profile and friends tabs, with taps and waits as a
 * player would make them, and compares the shown texts with what PlayerProfileController holds.
 * Most tests begin with openAsNewPlayer; those about saving then restart the game and read the
 * values again. Two tests hold back the boards' answers to check the tabs' time-outs. The last one
 * also feeds hand-made save data to the statistics.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/InputField.h"
#include "game/foundation/online/account/UserController.h"
#include "game/social/friends/InvitationCode.h"
#include "game/social/leaderboards/LeaderboardRequests.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace game {
namespace {

class ProfileScene : public support::GameTest {
protected:
    // The order counts: the user comes first, then the nickname and its upload, and the scene
    // last, so that it opens on a finished profile. The frames in between let the requests run.
    void openAsNewPlayer(const std::string& nickName = "Ann") {
        loadXml(R"(<Object name="Scripts"/>)");
        UserController::RequestCreateUser();
        frames(10);
        PlayerProfileController::changeNickName(nickName, true);
        PlayerProfileController::handlePlayerProfileUpload();
        frames(10);
        open("PlayerProfile", engine::LoadMode::Added);
        frames(30);
    }

    // Two tests leave the boards unanswered, which would spoil later tests if the responder
    // stayed.
    ~ProfileScene() override { platform::http().setResponder({}); }
};

TEST_F(ProfileScene, TheWorldsBestAreTheSeededRivalsAndThePlayerHasAPlace) {
    openAsNewPlayer();
    EXPECT_EQ(textAt("WorldScrollView/Viewport/Content/Row1/Panel/FriendNameText"), "Velvet Marlowe");
    // The shown name is the nickname followed by the user id, so id 17 would give Ann17.
    EXPECT_EQ(textAt("PlayerPanel/Panel/PlayerNameText"), "Ann" + UserController::GetUserId());
    EXPECT_NE(textAt("PlayerPanel/Panel/RankBackground/RankText"), "0");

    play("tap BottomNav/Tabs/RankingButton\nwait 0.3\ntap BottomNav/BoardChoice/FriendButton\nwait 0.5");
    EXPECT_TRUE(isVisible("FriendScrollView"));
    // The notice about missing friends does not replace the list: the player's own row stands
    // there even without friends.
    EXPECT_TRUE(isVisible("Ranking/NoFriendPanel"));
    EXPECT_EQ(textAt("FriendScrollView/Viewport/Content/FriendRankingRow(Clone)/Panel/FriendNameText"),
              "Ann" + UserController::GetUserId());
}

TEST_F(ProfileScene, ThePageIsCalledAfterItsTabAndTheFriendsRefreshLeavesTheirBonusClear) {
    openAsNewPlayer();
    EXPECT_EQ(textAt("PlayerProfile/Header/Title"), "Ranking");
    play("tap BottomNav/Tabs/ProfileButton\nwait 0.5");
    EXPECT_EQ(textAt("PlayerProfile/Header/Title"), "Profile");
    play("tap BottomNav/Tabs/BoostButton\nwait 0.5");
    EXPECT_EQ(textAt("PlayerProfile/Header/Title"), "Friends");

    // Screen rectangles are compared because the objects have different parents. They are taken
    // while the friends tab is open, so that its layout is the one measured.
    const engine::Rect refresh = engine::screenRectOf(engine::getObject("Boost/ReloadButton"));
    for (const char* path : {"Boost/FriendBoostBarPanel/SelectionPanel/ActualBoostFrame",
                             "Boost/FriendBoostBarPanel/SelectionPanel/BoostBar", "Boost/FriendBoostBarPanel/Caption"})
        EXPECT_FALSE(refresh.overlaps(engine::screenRectOf(engine::getObject(path)))) << path;
}

TEST_F(ProfileScene, ATakenNameIsRefusedAndTheOldOneKept) {
    openAsNewPlayer();
    const std::string name = PlayerProfileController::display().name;
    play("tap BottomNav/Tabs/ProfileButton\nwait 0.5");
    EXPECT_EQ(textAt("Profile/Viewport/Content/Name/Name/InputField/Text"), name);
    play("tap Profile/Viewport/Content/Name/Name/InputField\nwait 0.3");
    // The name belongs to the rival who heads the world board, so the server already knows it. The
    // text is only put into the field here; the tap on another part of the page ends the edit and
    // sets off the check.
    engine::getComponent<engine::InputField>("Profile/Viewport/Content/Name/Name/InputField").setText("Velvet Marlowe");
    play("tap Profile/Viewport/Content/LocationInformations\nwait 1");
    EXPECT_TRUE(isVisible("NameAlreadyExistsPanel"));
    EXPECT_EQ(PlayerProfileController::display().name, name);

    // A restart shows what was written to the save, which could differ from what was in memory.
    restart();
    EXPECT_EQ(PlayerProfileController::display().name, name) << "the saved name is the old one";
}

TEST_F(ProfileScene, ANameOrNicknameThatTheServerWouldTurnDownGivesWayToTheOneBefore) {
    openAsNewPlayer();
    const std::string name = PlayerProfileController::display().name;
    play("tap BottomNav/Tabs/ProfileButton\nwait 0.5");
    for (const char* row : {"Name", "Nickname"}) {
        const std::string field = fmt::format("Profile/Viewport/Content/{}/Name/InputField", row);
        // The three cases are blanks only, characters without any width, and a line break inside
        // an otherwise good name. The second looks empty on screen although its length is not
        // zero.
        for (const char* unfit : {"  ", "\u200B\u2060", "Ann\nLee"}) {
            play(fmt::format("tap {}\nwait 0.3", field));
            engine::getComponent<engine::InputField>(field).setText(unfit);
            play("tap Profile/Viewport/Content/LocationInformations\nwait 1");
            // Each row falls back to its own value: the name with the user id for one, the bare
            // nickname for the other. The row is made a string first, since comparing two
            // character pointers would compare addresses.
            EXPECT_EQ(textAt(field + "/Text"), std::string(row) == "Name" ? name : "Ann") << row << " " << unfit;
        }
    }
    EXPECT_EQ(PlayerProfileController::display().name, name);
    EXPECT_EQ(PlayerProfileController::getNickName(), "Ann");
    // An unfit name is turned back quietly; the notice is for names that are taken.
    EXPECT_FALSE(isVisible("NameAlreadyExistsPanel"));
}

TEST_F(ProfileScene, APortraitIsTakenWhenTheChooserClosesAndALockedOneNever) {
    openAsNewPlayer();
    play("tap BottomNav/Tabs/ProfileButton\nwait 0.5\ntap Profile/Viewport/Content/Profile/ProfilePicture\nwait 0.5");
    // Portrait1 is tapped first and others after it. The later taps change the description, but
    // the picture must stay 1, so the last tap alone does not decide.
    play("tap SelectProfilePanel/Content/Pictures/Portrait1\nwait 0.3\ntap "
         "SelectProfilePanel/Content/Pictures/Portrait6\nwait 0.3");
    EXPECT_EQ(textAt("SelectProfilePanel/Content/SelectedProfilePanel/ContentText02"), "Unlock Las Vegas");
    play("tap SelectProfilePanel/Content/Pictures/Portrait4\nwait 0.3");
    EXPECT_EQ(textAt("SelectProfilePanel/Content/SelectedProfilePanel/ContentText02"), "Hollywood");
    play("tap SelectProfilePanel/Content/Pictures/Portrait5\nwait 0.3");
    EXPECT_EQ(textAt("SelectProfilePanel/Content/SelectedProfilePanel/ContentText02"), "Unlock Hollywood");
    play("tap SelectProfilePanel/Exit\nwait 1");
    EXPECT_FALSE(isVisible("SelectProfilePanel/Content"));
    EXPECT_TRUE(isVisible("Profile/Viewport/Content/Extras/BonusButton")) << "only the chooser closes";
    // Read only after the chooser has closed, since that is when the choice is taken. The second
    // check, after the restart, shows that it was saved too.
    EXPECT_EQ(PlayerProfileController::display().pictureIndex, 1);
    restart();
    EXPECT_EQ(PlayerProfileController::display().pictureIndex, 1);
}

TEST_F(ProfileScene, TheFriendsTabShowsTheCodeAndTheBoost) {
    openAsNewPlayer();
    play("tap BottomNav/Tabs/BoostButton\nwait 0.5");
    const std::string code = textAt("InviteFriendsPanel/Panel/OwnCode");
    // The code must lead back to the very user id it was made from, as a friend's game would need
    // it to.
    EXPECT_EQ(InvitationCode::read(code), std::stoll(UserController::GetUserId()));
    EXPECT_EQ(textAt("ActualBoostFrame/ActualBoostText"), "0%");
    EXPECT_TRUE(isVisible("Boost/FriendsNotWorkingPanel"));
    EXPECT_FALSE(isVisible("Boost/NoFriendPanel")) << "the notice of no friends waits for a reload";
    play("tap Boost/ReloadButton\nwait 0.5");
    EXPECT_TRUE(isVisible("Boost/NoFriendPanel"));
    play("tap InviteFriendsPanel/Panel/ShareButton\nwait 0.3");
    // The first button copies the bare code, the second a whole sentence with the store link. Each
    // check follows its own tap because the second copy overwrites the first.
    EXPECT_EQ(platform::desktop().clipboard(), code);
    play("tap InviteFriendsPanel/Panel/ShareAppButton\nwait 0.3");
    EXPECT_EQ(platform::desktop().clipboard(),
              "Check this game out and rule New York: Corvado " + links::storePage.get());
    play("tap InviteFriendsPanel/Panel/RewardsButton\nwait 0.5");
    EXPECT_TRUE(isVisible("ReferFriendReward/Tiles"));
    EXPECT_EQ(textAt("ReferFriendReward/ExplanationPanel/RefferedAmountText"), "0");
}

// The option is set before the restart so that the game comes up without a server. Even making the
// user then has nobody to answer it, and the tabs and the exit must work all the same.
TEST_F(ProfileScene, WithoutAServerThePanelStaysUsableAndCloses) {
    serverOption = "none";
    restart();
    openAsNewPlayer();
    play("tap BottomNav/Tabs/BoostButton\nwait 0.5\ntap BottomNav/Tabs/ProfileButton\nwait 0.5");
    play("tap PlayerProfile/Header/Exit\nwait 1");
    EXPECT_FALSE(isVisible("PlayerProfile"));
}

TEST_F(ProfileScene, TheFriendBoardOrdersByTheBoardsPlaceAndThePlayerLeadsOnNone) {
    openAsNewPlayer();
    std::vector<PlayerProfileFriends> friends;
    for (const auto& [name, chicagoPlace] : {std::pair{"Tess", 12}, {"Ugo", 4}, {"Vera", 30}}) {
        PlayerProfileFriends record;
        record.playerProfileDisplay.name = name;
        record.on(Board::Chicago).rank = chicagoPlace;
        // The places on New York run opposite to those on Chicago: 28 for Tess, 36 for Ugo and 10
        // for Vera. Sorting by the wrong board would give Vera, Tess, Ugo and fail the check
        // below.
        record.on(Board::NewYork).rank = 40 - chicagoPlace;
        friends.push_back(record);
    }
    PlayerProfileController::addAllFriends(friends);
    // The friends must be saved before the restart, or they would be gone after it. With no
    // server, nothing can replace these records by fetched ones.
    PlayerProfileController::saveToJsons();
    serverOption = "none";
    restart();
    // openAsNewPlayer is not used here, because the saved player with the added friends has to be
    // kept.
    loadXml(R"(<Object name="Scripts"/>)");
    open("PlayerProfile", engine::LoadMode::Added);
    play("tap BottomNav/Tabs/RankingButton\nwait 0.3\ntap BottomNav/BoardChoice/FriendButton\nwait 0.3");
    play("tap CashSelection/SelectionPanel/ChicagoButton\nwait 0.3");

    const engine::Object& rows = engine::getObject("FriendScrollView/Viewport/Content");
    std::vector<std::string> order;
    // The order of the children is the order of the rows on screen, so the names are collected by
    // index.
    for (int index = 0; index < rows.childCount(); ++index)
        order.push_back(rows.child(index).get<engine::Text>("Panel/FriendNameText").text());
    const std::string own = PlayerProfileController::display().name;
    EXPECT_EQ(order, (std::vector<std::string>{own, "Ugo", "Tess", "Vera"}));
    EXPECT_EQ(textAt("PlayerPanel/Panel/RankBackground/RankText"), "1");
}

// Both tabs wait on the one shared request object. When the ranking tab gives up, that must not
// end the friends tab's wait or leave its animation running for good.
TEST_F(ProfileScene, EachTabEndsItsOwnWaitForTheBoards) {
    openAsNewPlayer();
    // The server takes the boards' requests but answers none of them in time.
    platform::http().setResponder([](const platform::HttpRequest& request) {
        return platform::HttpResponse{.status = request.url.find("get_score") != std::string::npos ? 0 : 200};
    });
    play("tap Ranking/ReloadButton\nwait 1\ntap BottomNav/Tabs/BoostButton\nwait 0.3\ntap Boost/ReloadButton");
    play("wait 1\ntap BottomNav/Tabs/RankingButton\nwait 0.3\ntap BottomNav/BoardChoice/FriendButton\nwait 0.3");
    // Eleven seconds outlast the ten that a tab waits. The assertion stops the test if the
    // time-out has not come, since a late answer would then prove nothing.
    play("tap Ranking/ReloadButton\nwait 11");
    ASSERT_TRUE(isVisible("Ranking/RefreshErrorPanel")) << "the ranking tab has given up";

    // The answer to the last request comes late, after the ranking tab's time-out but while the friends tab,
    // which has been put away, still waits for it.
    platform::http().setResponder({});
    GetLeaderboardRequest& boards = GetLeaderboardRequest::GetInstance();
    // The test sends this request itself through the shared instance, not through a reload button,
    // so neither tab starts a new wait of its own.
    boards.runUntilDestroyed(boards.requestOrn());
    frames(5);
    ASSERT_TRUE(boards.isLeaderboardRequestCompleted());
    // Coming back to the friends tab must show the outcome of its old wait: the animation is gone
    // and the notice of no friends stands in place of an error.
    play("tap BottomNav/Tabs/BoostButton\nwait 0.3");
    EXPECT_FALSE(isVisible("Boost/RefreshAnimation"));
    EXPECT_TRUE(isVisible("Boost/NoFriendPanel")) << "the friends tab shows the answer";
    EXPECT_FALSE(isVisible("Boost/RefreshErrorPanel"));
}

// The limit counts from the reload, whether or not the tab is shown. Both tabs are tested, each
// with the other as the place to go meanwhile.
TEST_F(ProfileScene, ATabPutAwayWhileItWaitsGivesUpTenSecondsAfterItsReload) {
    openAsNewPlayer();
    // The server takes the boards' requests but answers none of them.
    platform::http().setResponder([](const platform::HttpRequest& request) {
        return platform::HttpResponse{.status = request.url.find("get_score") != std::string::npos ? 0 : 200};
    });
    const auto show = [this](const std::string& tab) {
        play("tap BottomNav/Tabs/" + tab + "Button\nwait 0.3");
        // The ranking tab needs a second tap to choose a board before its page can be used.
        if (tab == "Ranking") play("tap BottomNav/BoardChoice/GlobalButton\nwait 0.3");
    };
    for (const auto& [tab, other] : {std::pair<std::string, std::string>{"Ranking", "Boost"}, {"Boost", "Ranking"}}) {
        SCOPED_TRACE(tab);
        show(tab);
        play("tap " + tab + "/ReloadButton\nwait 1");
        show(other);
        play("wait 2");
        show(tab);
        play("wait 5");
        // Counting only the waits, 1 + 2 + 5 seconds and the 0.3 after each of three taps make
        // 8.9, just short of ten. The next two bring it to 10.9. A wait begun afresh on the
        // return, at 3.9, would last until 13.9 and fail the check after that.
        EXPECT_TRUE(isVisible(tab + "/RefreshAnimation")) << "the ten seconds have not passed";
        play("wait 2");
        EXPECT_FALSE(isVisible(tab + "/RefreshAnimation")) << "the rest of the ten seconds was waited out";
        EXPECT_TRUE(isVisible(tab + "/RefreshErrorPanel"));

        // The error from the first round is hidden by hand, so that seeing it again proves a
        // second time-out.
        engine::getObject(tab + "/RefreshErrorPanel").setActive(false);
        play("tap " + tab + "/ReloadButton\nwait 1");
        show(other);
        // These eleven seconds pass wholly on the other tab, so the error must be there as soon as
        // the player returns.
        play("wait 11");
        show(tab);
        EXPECT_FALSE(isVisible(tab + "/RefreshAnimation")) << "the time ran out while the tab was put away";
        EXPECT_TRUE(isVisible(tab + "/RefreshErrorPanel"));
    }
}

} // namespace
} // namespace game

#include "game/idle/state/BaseIdleProps.h"
#include "game/idle/state/ElevatorIdleProps.h"
#include "game/idle/state/FloorIdleProps.h"
#include "game/social/profile/StatisticsPanelController.h"

namespace game {
namespace {

// Builds a save from one pair per floor, unlocked and stored level. The elevator and the base keep
// their default records and the list of managers is empty, so differences between totals come from
// the floors alone.
SaveData businessWith(const std::vector<std::pair<bool, int>>& floors) {
    std::vector<FloorIdleProps> floorRecords;
    for (const auto& [unlocked, level] : floors) {
        FloorIdleProps floor;
        floor.unlocked = unlocked;
        floor.idleLevel = level;
        floorRecords.push_back(floor);
    }
    SaveData save;
    save.savedHellIdles = engine::toJson(floorRecords);
    save.savedElevatorIdleProps = engine::toJson(ElevatorIdleProps{});
    save.savedBaseIdleProps = engine::toJson(BaseIdleProps{});
    save.savedFloorIdleManagerList = engine::toJson(std::vector<ManagerObject>{});
    return save;
}

TEST_F(ProfileScene, StatisticsCountEachUnitsShownLevelAndItsWorkers) {
    // The stored level counts from zero and the shown one is one higher. The open floor gives 1,
    // and the elevator and the base add 2 between them, which makes 3. The locked floor adds
    // nothing, despite its level of 30.
    const auto fresh = StatisticsPanelController::totalsOf(businessWith({{true, 0}, {false, 30}}));
    EXPECT_EQ(fresh.levels, 3);
    EXPECT_EQ(fresh.workers, 3);
    EXPECT_EQ(fresh.managers, 0);
    EXPECT_EQ(fresh.floors, 1);
    // Stored level 49 is shown as 50, and with the same 2 on top the total is 52.
    EXPECT_EQ(StatisticsPanelController::totalsOf(businessWith({{true, 49}})).levels, 52);
    EXPECT_EQ(StatisticsPanelController::totalsOf(businessWith({{true, 49}})).workers, 4);
    // One stored level more, from 49 to 50, brings another worker, so these two lines hold both
    // sides of that step.
    EXPECT_EQ(StatisticsPanelController::totalsOf(businessWith({{true, 50}})).workers, 5);

    openAsNewPlayer();
    play("tap BottomNav/Tabs/ProfileButton\nwait 0.5\ntap Profile/Viewport/Content/Extras/StatisticsButton\nwait 0.5");
    EXPECT_TRUE(isVisible("StatisticsPanel/Content"));
    // The panel counts the running game's own businesses. The saves built above were only passed
    // as arguments and never stored, so a new player still has 0 floors.
    EXPECT_EQ(textAt("GeneralCash/FloorsRow/TotalFloorsNumberText"), "0");
    play("tap StatisticsPanel/Exit\nwait 0.5");
    EXPECT_FALSE(isVisible("StatisticsPanel/Content"));
}

} // namespace
} // namespace game
