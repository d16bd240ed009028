/*
 * Drives the clan scene through play scripts against the game's server and checks the panels, the
 * boss money and the family held by VezazController. The fixture first creates an account, then
 * its helpers found a clan by request, open the scene and go on to the shop or the settings.
 * Answers arrive some frames after a tap, so tests poll with settleUntil() before they read what
 * an answer changes, and then wait a moment for the panels to follow. The paging test replaces the
 * server with a responder of its own.
 */
#include "engine/graphics/Canvas.h"
#include "engine/widgets/InputField.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/panels/JoinedClanPanels.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

/// The clan scene over a business, on the game's own server.
class ClanPanelsTest : public support::GameTest {
protected:
    ClanPanelsTest() {
        open("QuarterScene");
        UserController::RequestCreateUser();
        // The account must exist before a test founds or joins anything, so the constructor waits
        // for it here.
        settleUntil([] { return UserController::hasAccount(); });
    }

    // Runs up to 600 frames with 2 ms of sleep after each, so an answer gets at least 1.2 seconds
    // of real time. The condition is asked many times and once more at the end, so it must have no
    // side effects. A failed ASSERT leaves this helper alone: the calling test runs on.
    static void settleUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done());
    }

    void openClans() {
        open("VezazClanScene", engine::LoadMode::Added);
        // The list of clans is fetched when the scene opens, and the lobby's rows are there to be
        // tapped once that request is done.
        settleUntil([] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
        play("wait 1");
    }

    /// The families' screen on the player's own family, the game started again on a screen of that size.
    void openOwnFamilyOn(const char* size) {
        windowSize = size;
        // The restart closes the scenes, so the business and the clan scene are both opened again.
        // The family then comes from the server, which is why its arrival is waited for before
        // anything is measured.
        restart();
        open("QuarterScene");
        openClans();
        settleUntil([] { return VezazController::getVezazFamily().has_value(); });
    }

    void shot(const std::string& name) { play("shot " + (std::filesystem::temp_directory_path() / name).string()); }

    /// Founds the clan, with the player as its boss and that many coins, and opens the clan screen on it.
    void openNewClan(const VezazFamily& clan, int coins = 0) {
        // The founding request is sent directly, without the form and its checks, so a test can
        // start from any clan it describes.
        CreateVezazRequest::GetInstance().createVezazRequest(clan, {}, {});
        settleUntil([] { return VezazController::isPlayerVezazMember(); });
        if (coins > 0) {
            // Points are sent once the membership has arrived and before the scene opens, so that
            // the family fetched by openClans() already has them. The same request raises the
            // coins in the shop and the experience on the family's card.
            AddVezazPointsRequest::GetInstance().addVezazPointsRequest(coins);
            play("wait 0.5");
        }
        openClans();
        settleUntil([] { return VezazController::getVezazFamily().has_value(); });
        play("wait 1");
    }

    // The coins are what the shop can spend: 6000 pay for the first level of IdleCashIncreaseNY at
    // 5000 and not for BlockadeTimeReduction.
    void openShopOfNewClan(int coins) {
        openNewClan({.vezazName = "Shoppers", .vezazDescription = "x"}, coins);
        play(R"(tap ClanStoreButton
                wait 1.5)");
    }

    /// Opens the settings of the player's clan from the members' tab.
    void openSettings() {
        // MyClanButton comes first because the settings button lies on the members' tab, not on
        // the tab the screen opens with.
        play(R"(tap MyClanButton
                wait 0.5
                tap MyClanPanel/SettingsButton
                wait 1)");
    }

    void openSettingsOfNewClan(const VezazFamily& clan) {
        openNewClan(clan);
        openSettings();
    }
};

// Goes the whole way from the lobby to a founded family, with the refusals on the way: a full
// clan, too little money and a name already taken.
TEST_F(ClanPanelsTest, APlayerFindsTheSeededClansAndFoundsOne) {
    openClans();
    EXPECT_TRUE(isVisible("NoClanPanel"));
    EXPECT_FALSE(isVisible("JoinedClanPanel"));
    shot("clan-lobby.png");
    EXPECT_EQ(textAt("ClanRow(Clone)[1]/ClanProfile/MemberNameText"), "Velvet Rope Society");
    EXPECT_EQ(textAt("ClanRow(Clone)[3]/MemberAmountPanel/MemberCountText"), "10/10");

    play(R"(tap ClanRow(Clone)[3]
            wait 1.5)");
    EXPECT_TRUE(isVisible("ClanProfilePanel"));
    // The clan is full at 10/10, so its profile offers no way to join.
    EXPECT_FALSE(isVisible("JoinButton"));
    EXPECT_EQ(textAt("ClanProfilePanel/Content/Header"), "The Marlowe Outfit");
    shot("clan-profile.png");
    play(R"(tap ClanProfilePanel/ExitButton
            wait 1)");

    // One short of the price of 200. The tap on the grey button still answers, with the notice
    // about the money.
    GameManager::setBossMoney(199);
    play(R"(tap RecommendationPanel/CreateButton
            wait 1
            tap InputField01
            type "the MARLOWE outfit"
            tap InputField02
            type "We never sleep."
            wait 0.3
            tap Content/CreateButton
            wait 1)");
    EXPECT_TRUE(isVisible("NotEnoughBossMoneyPanel"));
    play(R"(tap NotEnoughBossMoneyPanel/CloseButton
            wait 1)");
    EXPECT_TRUE(looksGrey("CreateClanPanel/Content/CreateButton")) << "199 boss money do not found a family";
    EXPECT_EQ(textAt("CreateClanPanel/Content/CreateButton"), "Found for 200");

    // The form stays open while the money changes, so the button must take its colour again
    // without being reopened.
    GameManager::setBossMoney(250);
    play("wait 0.1");
    EXPECT_FALSE(looksGrey("CreateClanPanel/Content/CreateButton"));
    play(R"(tap CreateClanPanel/Content/CreateButton
            wait 0.5)");
    // The typed name differs from the seeded "The Marlowe Outfit" in its capitals alone, and the
    // server counts it as taken. The refusal must leave all 250 boss money and no membership.
    settleUntil([] { return isVisible("NameTakenNotice"); });
    EXPECT_EQ(GameManager::getBossMoney(), 250);
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    play(R"(tap NameTakenNotice/ExitButton
            wait 1
            tap CreateClanPanel/ExitButton
            wait 1
            tap RecommendationPanel/CreateButton
            wait 1)");
    // Typing adds to what a field already holds, so the reopened form must have dropped the
    // refused name. Otherwise the banner checked below would not read just "Night Owls".
    EXPECT_EQ(textAt("InputField01/Placeholder"), "Enter your mafias name!");
    play(R"(tap InputField01
            type "Night Owls"
            tap InputField02
            type "We never sleep."
            wait 0.3
            tap CreateClanPanel/Content/CreateButton
            wait 1)");
    settleUntil([] { return VezazController::isPlayerVezazMember(); });
    // Membership comes before the family's details, so both the finished request and a family that
    // is present are needed before the joined panel is read. 250 - 200 leaves the 50 checked next.
    settleUntil([] { return GetVezazInfoRequest::GetInstance().isRequestDone() && VezazController::getVezazFamily(); });
    play("wait 1");
    EXPECT_EQ(GameManager::getBossMoney(), 50);
    EXPECT_TRUE(isVisible("JoinedClanPanel"));
    EXPECT_EQ(textAt("BannerPanel/BannerText"), "Night Owls");
    EXPECT_EQ(textAt("MemberPanel/MemberText"), "1/10");
    shot("clan-joined.png");
}

// On a tall screen as on the shortest, a joined family's first tab fills the room down to the invite button: the card
// takes what its buttons leave, so that they stand a step above the invite with no bare ground between.
TEST_F(ClanPanelsTest, TheFamilyTabFillsItsScreenDownToTheInviteButton) {
    openNewClan({.vezazName = "Night Owls", .vezazDescription = "We keep the lights on"});
    // One family serves both sizes: openOwnFamilyOn() restarts the game, and the membership
    // outlives that.
    for (const char* size : {"1080x1440", "1080x2340"}) {
        SCOPED_TRACE(size);
        openOwnFamilyOn(size);
        play("wait 1");
        const engine::Rect card =
            engine::screenRectOf(engine::getObject("ClanLobbyPanel/Viewport/Content/ClanInformation"));
        const engine::Rect buttons = engine::screenRectOf(engine::getObject("ClanLobbyPanel/Buttons"));
        const engine::Rect invite = engine::screenRectOf(engine::getObject("InviteFriendsButton"));
        // Screen rectangles have y growing upwards, so the gap runs from the top edge of the
        // invite to the bottom edge of the buttons above it: 24, give or take 1 for rounding.
        EXPECT_NEAR(buttons.min.y - invite.max.y, 24, 1) << "between the family's buttons and the invite";
        EXPECT_GE(card.size().y, 520) << "the card";
    }
}

// An announcement of more lines than the card has room for on a short screen scrolls under its rule, so that its last
// line can be read there too, where it ran out of the card over the buttons.
TEST_F(ClanPanelsTest, ALongAnnouncementCanBeReadToItsLastLineOnEveryScreen) {
    openNewClan(
        {.vezazName = "Night Owls",
         .vezazDescription = "Meet at nine.\nBring cash.\nKeep quiet.\nNo cops.\nNo rats.\nBe on time.\nThat is all."});
    // The height is carried beside the size text because the wheel's position below is worked out
    // from it.
    for (const auto& [size, height] : {std::pair{"1080x1440", 1440}, std::pair{"1080x2340", 2340}}) {
        SCOPED_TRACE(size);
        openOwnFamilyOn(size);
        play("wait 1\ncheck");
        const engine::Rect box = engine::screenRectOf(engine::getObject("ClanInformation/InformationBoxPanel"));
        const engine::Vec2 middle = box.center();
        // The wheel command counts y from the top while the rectangles count from the bottom, so y
        // is turned over: a middle at 900 on a screen 1440 high becomes 540. Ten notches are more
        // than these seven lines need, so the text stops at its end.
        play(fmt::format("wheel {} {} -10\nwait 1", middle.x, static_cast<float>(height) - middle.y));
        const engine::Rect text = engine::screenRectOf(engine::getObject("InformationBoxPanel/ClanNotificationText"));
        // With y upwards, the text's lower edge must not lie below the box's. The 1 allows for
        // rounding.
        EXPECT_GE(text.min.y, box.min.y - 1) << "the announcement's last line, scrolled to its end";
    }
}

// The card's bar reads the family's way through its level: nothing yet for a new family, as its rule has it, and the
// points of its members once they have earned some.
TEST_F(ClanPanelsTest, TheFamilyCardsBarReadsTheWayThroughItsLevel) {
    openNewClan({.vezazName = "Night Owls", .vezazDescription = "x"});
    EXPECT_EQ(textAt("ClanInformation/LoadingBarPanel/LevelbarText"), "0/0");
    AddVezazPointsRequest::GetInstance().addVezazPointsRequest(100);
    // The points go to the server, and the card shows them after the family has been fetched
    // again, hence the reload button.
    play("wait 0.5\ntap TabsPanel/ReloadButton\nwait 1");
    settleUntil([] { return VezazController::getVezazFamily()->experiencePoints == 100; });
    play("wait 1");
    // 100 points lie in level 2, which is 1150 points long and starts right after 0, so the bar
    // reads the total itself.
    EXPECT_EQ(textAt("ClanInformation/LoadingBarPanel/LevelbarText"), "100/1150");
}

TEST_F(ClanPanelsTest, TheBossBuysABonusInTheShop) {
    openShopOfNewClan(6000);
    EXPECT_EQ(textAt("ClanShop/TopNavBar/VezazCoins/Text"), "6000");
    EXPECT_EQ(textAt("IdleCashIncreaseNY/LevelPanel/LevelNumberText"), "0/20");
    EXPECT_TRUE(looksGrey("BlockadeTimeReduction")) << "dearer than the family's coins";
    EXPECT_FALSE(looksGrey("IdleCashIncreaseNY"));
    shot("clan-shop.png");

    // An offer that is too dear can still be tapped. It answers with a notice in place of the
    // confirmation, and no coins go.
    play(R"(tap BlockadeTimeReduction
            wait 1)");
    EXPECT_TRUE(isVisible("NotEnoughClanCoinsPanel"));
    play(R"(tap NotEnoughClanCoinsPanel/ExitButton
            wait 1
            tap IdleCashIncreaseNY
            wait 1)");
    shot("clan-confirm.png");
    play(R"(tap PurchaseConfirmPanel/Content/BuyButton
            wait 1.5)");
    // The purchase counts when the server has answered. Then the level goes from 0 to 1 and the
    // coins from 6000 to 1000, the first level costing 5000.
    settleUntil([] { return BuyVezazRewardRequest::GetInstance().isRequestDone(); });
    play("wait 1");
    EXPECT_TRUE(isVisible("PurchaseCongratulationPanel"));
    EXPECT_EQ(textAt("IdleCashIncreaseNY/LevelPanel/LevelNumberText"), "1/20");
    EXPECT_EQ(textAt("ClanShop/TopNavBar/VezazCoins/Text"), "1000");
    shot("clan-bought.png");
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Clans of a page, as the server lists them.
std::string pageOf(int first, int count) {
    engine::Json clans = engine::Json::array();
    for (int id = first; id < first + count; ++id)
        clans.push(engine::Json::object({{"id", id},
                                         {"name", "Clan " + std::to_string(id)},
                                         {"text", "x"},
                                         {"logo", id},
                                         {"ep", 0},
                                         {"type", 0},
                                         {"members", 1}}));
    return engine::Json::object({{"status", "success"}, {"mafias", clans}}).dump();
}

TEST_F(ClanPanelsTest, PullingPastTheEndOfTheListBringsTheNextPage) {
    // Tried with a first page of 20 clans, which needs several pulls to reach its end, and with
    // one of 3, where a single pull must do.
    for (const int firstPage : {20, 3}) {
        std::vector<std::string> asked;
        platform::http().setResponder([&asked, firstPage](const platform::HttpRequest& request) {
            asked.push_back(request.url);
            // Page 1 has the given count, page 2 has two more and later pages are empty. Page 2
            // starts at id 100, so its clans do not repeat those of page 1, whose ids end at 20 at
            // most.
            const int count = request.url.ends_with("/1") ? firstPage : request.url.ends_with("/2") ? 2 : 0;
            return platform::HttpResponse{.status = 200, .body = pageOf(request.url.ends_with("/1") ? 1 : 100, count)};
        });
        open("VezazClanScene", engine::LoadMode::Added);
        play("wait 1");
        for (int pull = 0; pull < (firstPage == 20 ? 4 : 1); ++pull)
            play(R"(drag 540 1700 540 700
                    wait 0.5)");
        // More than two requests are fine, since further pulls may ask for pages that turn out
        // empty. The rows must still be 20 + 2 or 3 + 2, with none lost or listed twice.
        EXPECT_GE(asked.size(), 2U) << firstPage;
        EXPECT_EQ(engine::findObject("RecommendationScrollView/Viewport/Content")->childCount(), firstPage + 2)
            << firstPage;
        // The responder refers to `asked`, which ends with this round, so it is taken out first.
        // Unloading the scene makes the next round start from an empty list.
        platform::http().setResponder({});
        engine::scenes().unload(*engine::scenes().find("VezazClanScene"));
        frames(2);
    }
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(ClanPanelsTest, TheBossEditsTheClanAndLeavesIt) {
    openSettingsOfNewClan(
        {.vezazName = "Editors", .vezazDescription = "Old news.", .type = VezazFamily::VezazType::INVITE_ONLY});
    EXPECT_EQ(textAt("ClanSettingsPanel/Content/AutoJoinText"), "Invitation only");
    shot("clan-settings.png");
    // Typing goes on at the end of the text already in the field, so the saved text is the old one
    // with the new words after it.
    play(R"(tap ClanDescriptionText
            type " And more."
            tap ChangeSettingsButton
            wait 1)");
    // The family is read without asking whether there is one. That holds here because
    // openNewClan() has waited for it, and saving the settings keeps it.
    settleUntil([] { return VezazController::getVezazFamily()->vezazDescription == "Old news. And more."; });
    play("wait 1");
    EXPECT_EQ(textAt("ClanNotificationText"), "Old news. And more.");
    // Saving a new description must send the type back as it was, not reset it to the list's first
    // entry.
    EXPECT_EQ(VezazController::getVezazFamily()->type, VezazFamily::VezazType::INVITE_ONLY);

    openSettings();
    play(R"(tap VezazOptionDropDown
            wait 0.5
            tap Option[3]
            wait 0.5)");
    EXPECT_EQ(textAt("VezazOptionDropDown/Label"), "Closed");
    play(R"(tap ChangeSettingsButton
            wait 1)");
    settleUntil([] { return VezazController::getVezazFamily()->type == VezazFamily::VezazType::CLOSED; });

    play("wait 1");
    openSettings();
    play(R"(tap LeaveClanButton
            wait 0.5
            tap ConfirmLeavePanel/Content/Button
            wait 0.5)");
    // Leaving takes effect with the server's answer. After that there is no family to read, so the
    // checks turn to the panels: the lobby is back and the joined panel gone.
    settleUntil([] { return !VezazController::isPlayerVezazMember(); });
    play("wait 1");
    EXPECT_TRUE(isVisible("NoClanPanel"));
    EXPECT_FALSE(isVisible("JoinedClanPanel"));
}

TEST_F(ClanPanelsTest, TheFamilyTypeListsShowWordsAndKeepTheChosenType) {
    // Expects the list closed with "Invitation only" chosen, and leaves it that way by tapping the
    // second option again. It can therefore run on the founding form and later on the settings.
    const auto expectTypeList = [this](std::string_view dropdown) {
        EXPECT_EQ(textAt(std::string(dropdown) + "/Label"), "Invitation only");
        play(fmt::format("tap {}\nwait 0.5", dropdown));
        EXPECT_EQ(textAt("Option[1]"), "Anyone");
        EXPECT_EQ(textAt("Option[2]"), "Invitation only");
        EXPECT_EQ(textAt("Option[3]"), "Closed");
        play("tap Option[2]\nwait 0.5");
    };
    // Founding through the form takes the price of 200, unlike openNewClan(), so the money has to
    // be there.
    GameManager::setBossMoney(250);
    openClans();
    play(R"(tap RecommendationPanel/CreateButton
            wait 1
            tap CreateClanPanel/Content/VezazOptionDropDown
            wait 0.5
            tap Option[2]
            wait 0.5)");
    expectTypeList("CreateClanPanel/Content/VezazOptionDropDown");
    play(R"(tap InputField01
            type "Gatekeepers"
            tap InputField02
            type "By word of mouth."
            wait 0.3
            tap CreateClanPanel/Content/CreateButton
            wait 0.5)");
    settleUntil([] { return VezazController::getVezazFamily().has_value(); });
    // The choice must reach the server and come back with the family, not just stand on the form's
    // label.
    EXPECT_EQ(VezazController::getVezazFamily()->type, VezazFamily::VezazType::INVITE_ONLY);

    play("wait 1");
    openSettings();
    expectTypeList("ClanSettingsPanel/Content/VezazOptionDropDown");
}

TEST_F(ClanPanelsTest, TheFoundingFormsNoticesLieOverItsTitleAndExit) {
    openClans();
    // Nothing has been typed yet, so the first notice is the one for missing entries.
    play(R"(tap RecommendationPanel/CreateButton
            wait 1
            tap CreateClanPanel/Content/CreateButton
            wait 0.5)");
    expectDialogOverHead("CreateClanPanel", "MissingNotice");
    play(R"(tap MissingNotice/ExitButton
            wait 1
            tap InputField01
            type "Twenty-four letters long"
            tap InputField02
            type "x"
            wait 0.3
            tap CreateClanPanel/Content/CreateButton
            wait 0.5)");
    expectDialogOverHead("CreateClanPanel", "TooLongNotice");
    play(R"(tap TooLongNotice/ExitButton
            wait 1)");
    EXPECT_TRUE(isVisible("CreateClanPanel/Content/InputField01"));
}

TEST_F(ClanPanelsTest, TheFoundingFormHoldsTheServersRuleForNamesBeforeItTakesThePrice) {
    GameManager::setBossMoney(1000);
    openClans();
    play("tap RecommendationPanel/CreateButton\nwait 1");
    // setText() replaces the whole text, where a script's typing would add to the previous name,
    // and it can put in characters that are not on a keyboard.
    auto& name = engine::getComponent<engine::InputField>("CreateClanPanel/Content/InputField01");
    engine::getComponent<engine::InputField>("CreateClanPanel/Content/InputField02").setText("We keep the lights on");
    // Three names look blank though they are not empty: spaces, a zero-width space with a no-break
    // space, and a Hangul filler. The fourth has letters but a control character among them. In
    // "\x07Owls" the escape ends before the O, which is no hex digit.
    for (const char* unfit : {"   ", "\u200B\u00A0", "\u3164", "Night\x07Owls"}) {
        name.setText(unfit);
        play("tap CreateClanPanel/Content/CreateButton\nwait 0.5");
        EXPECT_TRUE(isVisible("CreateClanPanel/MissingNotice")) << unfit;
        play("tap MissingNotice/ExitButton\nwait 1");
    }
    // The form refuses these names itself, so after four tries the price has not been taken once.
    EXPECT_EQ(GameManager::getBossMoney(), 1000);
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
}

TEST_F(ClanPanelsTest, TheSettingsHoldTheServersRuleAndKeepAPastedAnnouncementsLineBreaks) {
    openSettingsOfNewClan({.vezazName = "Settled", .vezazDescription = "x"});
    auto& name = engine::getComponent<engine::InputField>("ClanSettingsPanel/Content/ClanNameInput");
    auto& description = engine::getComponent<engine::InputField>("ClanSettingsPanel/Content/ClanDescriptionText");
    // An ideographic space and a zero-width space leave no visible letter, so the settings call
    // the name too short.
    name.setText("\u3000\u200B");
    play("tap ChangeSettingsButton\nwait 0.5");
    EXPECT_TRUE(isVisible("ClanSettingsPanel/TooShortNotice"));
    play("tap TooShortNotice/ExitButton\nwait 1");

    // The fit name goes back in first, for otherwise the name would stop the save and the
    // description would not be sent.
    name.setText("Settled");
    description.setText("First line\r\nSecond line");
    play("tap ChangeSettingsButton\nwait 1");
    // The pasted break of two characters, \r\n, is stored as a single \n: the line break stays and
    // the carriage return goes.
    settleUntil([] { return VezazController::getVezazFamily()->vezazDescription == "First line\nSecond line"; });
}

TEST_F(ClanPanelsTest, TheSettingsNoticesLieOverTheirTitleAndExit) {
    openSettingsOfNewClan({.vezazName = "Keepers", .vezazDescription = "x"});
    auto& name = engine::getComponent<engine::InputField>("ClanSettingsPanel/Content/ClanNameInput");
    // The first entry spells out std::pair so that the type of the list is known. The second can
    // then be a bare pair of braces.
    for (const auto& [notice, written] :
         {std::pair{"TooShortNotice", ""}, {"TooLongNotice", "Twenty-five letters long!"}}) {
        name.setText(written);
        play(R"(tap ChangeSettingsButton
                wait 0.5)");
        expectDialogOverHead("ClanSettingsPanel", notice);
        play(fmt::format("tap {}/ExitButton\nwait 1", notice));
    }

    play(R"(tap LeaveClanButton
            wait 0.5)");
    expectDialogOverHead("ClanSettingsPanel", "ConfirmLeavePanel");
    // The exit of this dialog cancels the leaving, so the player is still in the clan and the
    // settings are still open for the next notice.
    play(R"(tap ConfirmLeavePanel/ExitButton
            wait 1)");
    // This notice is opened through its controller, not by a tap, so the check covers where it
    // lies and not when it appears.
    engine::getComponent<ClanSettingsPlanelController>("ClanSettingsPanel").openNotEnoughAdminsPanel();
    play("wait 0.5");
    expectDialogOverHead("ClanSettingsPanel", "SuccessorPanel");
}

TEST_F(ClanPanelsTest, TheShopsNoticesLieOverItsTitleCountersAndExit) {
    openShopOfNewClan(6000);
    // The shop's head has more parts than a title and an exit, so they are passed by name. The
    // list is a local that lives to the end of the test, so the three calls can share it.
    const std::initializer_list<std::string_view> head = {"TopNavBar/TitlePlate", "TopNavBar/Exit",
                                                          "TopNavBar/VezazCoins", "TopNavBar/BossMoney"};
    play(R"(tap BlockadeTimeReduction
            wait 1)");
    expectDialogOverHead("ClanShop", "NotEnoughClanCoinsPanel", head);
    play(R"(tap NotEnoughClanCoinsPanel/ExitButton
            wait 1
            tap IdleCashIncreaseNY
            wait 1)");
    expectDialogOverHead("ClanShop", "PurchaseConfirmPanel", head);
    // The 6000 coins cover the price of 5000, so this purchase goes through and the congratulation
    // opens once the answer is in.
    play(R"(tap PurchaseConfirmPanel/Content/BuyButton
            wait 1.5)");
    settleUntil([] { return BuyVezazRewardRequest::GetInstance().isRequestDone(); });
    play("wait 1");
    expectDialogOverHead("ClanShop", "PurchaseCongratulationPanel", head);
}

} // namespace
} // namespace game
