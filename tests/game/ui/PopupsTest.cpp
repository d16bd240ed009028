/*
 * Plays through the windows that open over the BarsBusiness scene: messages, the question before
 * quitting, congratulations with their flying coins, and one-button notices. congratulate() and
 * thank() work as a pair that opens a popup and closes it by its button, while openNotice() builds
 * a notice from markup around a named controller. The waits matter, as panels take time to open
 * and close and still count as open in between. Flyers are counted in the base scene, apart from
 * the popup that sent them off.
 */
#include "engine/core/World.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/BackStack.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/panels/ItemInfoPanelController.h"
#include "game/ui/panels/MessageSceneController.h"
#include "game/ui/panels/OneButtonPanels.h"
#include "game/ui/rewards/AnimateRewardsScript.h"
#include "game/ui/rewards/CongratulationsInfo.h"
#include "game/ui/rewards/SuperCashFlyer.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace game {
namespace {

class Popups : public support::GameTest {
protected:
    Popups() {
        open("BarsBusiness");
        engine::getObject("CurrencyPanel").child("SUPERCASH BACKGROUND").setActive(true);
    }

    // Returns once the panel is there and has had 0.6 s to settle. A test that shows several
    // rewards in a row calls thank() before the next one.
    void congratulate(std::string name, double amount) {
        SceneChangeManager::LoadCongratulationScene(CongratulationsInfo{std::move(name), amount});
        play("until CongratulationsPanel\nwait 0.6");
    }
    void thank() { play("tap CongratulationsPanel/ExitButton\nuntil-gone CongratulationsPanel 1\nwait 0.1"); }

    /// A notice of that kind, on its own scene, with its one button at the end of that path.
    static engine::Object& openNotice(std::string_view controller, std::string_view exitPath) {
        // The last part of the path names the button. Without a slash rfind gives npos, and npos +
        // 1 wraps to 0, so the whole path is the name.
        std::string button =
            fmt::format(R"(<Button name="{}" size="240 120"/>)", exitPath.substr(exitPath.rfind('/') + 1));
        // Wraps the button from the inside out. For "Panel/Titel/Button" the first pass puts it in
        // Titel and the second puts that in Panel; a path without a slash makes no pass.
        for (std::string_view rest = exitPath; rest.find('/') != std::string_view::npos;) {
            rest = rest.substr(0, rest.rfind('/'));
            button = fmt::format(R"(<Object name="{}">{}</Object>)", rest.substr(rest.rfind('/') + 1), button);
        }
        // The controller's name becomes an element of the panel, so it has to be spelled as the
        // markup knows it.
        loadXml(fmt::format(
            R"(<Canvas name="NoticeCanvas" order="300"><Panel name="Notice" exit=""><{}/>{}</Panel></Canvas>)",
            controller, button));
        wait(0.6);
        return engine::getObject("Notice");
    }

    // Looks below the base scene's holder, so the count still holds after the popup has gone.
    static std::size_t flyersInTheAir() {
        return engine::scenes().base().holder().findAllInChildren<SuperCashFlyer>().size();
    }
};

TEST_F(Popups, ASecondMessageIsDroppedUntilTheFirstHasClosed) {
    MessageSceneController::startMessageScene("First");
    // The test runs no frame between the two calls, so the first message has to claim the place as
    // soon as it is asked for.
    MessageSceneController::startMessageScene("Second");
    wait(0.5);
    EXPECT_EQ(textAt("MessageText"), "First");

    play("tap OKButton");
    // Tapping the button merely begins the closing. The panel counts as open until that is over,
    // which is why the third message waits half a second.
    EXPECT_TRUE(MessageSceneController::isPanelOpen());
    wait(0.5);
    MessageSceneController::startMessageScene("Third");
    play("wait 0.5\nexpect MessageText Third\nback\nwait 0.5");
    EXPECT_FALSE(MessageSceneController::isPanelOpen());

    MessageSceneController::startMessageScene("Fourth");
    wait(0.5);
    // The third way to close, after the button and the back key: a direct call on the controller.
    engine::findAny<MessageSceneController>()->CloseMessagePanel();
    wait(0.5);
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
}

TEST_F(Popups, NoMessageCutsInOnTheStory) {
    // The flag alone stands for a story scene on its way; none is loaded here.
    SceneChangeManager::waitingForStorySceneToLoad = true;
    MessageSceneController::startMessageScene("Late");
    frames(3);
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
}

TEST_F(Popups, TheBackKeyAsksBeforeItQuits) {
    // The first question is answered with Stay and the second is left standing, so neither asking
    // nor staying may request a quit.
    play("wait 0.3\nback\nwait 0.5\ntap StayButton\nuntil-gone CloseGame 1\nwait 0.3\nback\nwait 0.5");
    EXPECT_FALSE(engine::world().isQuitRequested());
    play("tap QuitButton");
    EXPECT_TRUE(engine::world().isQuitRequested());
}

TEST_F(Popups, EveryRewardHasAPictureAndALine) {
    // The rows come from the game's own table, so a reward added there is checked with no change
    // here. The first column is the name that the popup is given.
    for (const engine::CsvRow& reward : engine::readTable("ui/Congratulations.csv")) {
        congratulate(reward.text(0), 3);
        EXPECT_TRUE(textAt("RewardText").starts_with("You receive ")) << reward.text(0);
        EXPECT_NE(engine::getComponent<engine::Image>("RewardImage").sprite().name(), "gift") << reward.text(0);
        thank();
    }
}

TEST_F(Popups, AmountsAreWorded) {
    // Instant cash is counted in hours: 36 / 24 gives 1.5D, while 6 stays 6H. Large amounts are
    // shortened, 1500 to 1.5K, and an unknown name gets a general line with no amount.
    const std::tuple<const char*, double, std::string> cases[] = {
        {"BossMoney", 50, "You receive 50 " + localize("693")},
        {"IC", 36, "You receive 1.5D " + localize("InstantCash")},
        {"IC", 6, "You receive 6H " + localize("InstantCash")},
        {"Bullets", 1500, "You receive 1.5K " + localize("1388")},
        {"Unheard of", 1, localize("CongratulationsGift")},
    };
    for (const auto& [name, amount, text] : cases) {
        congratulate(name, amount);
        EXPECT_EQ(textAt("RewardText"), text);
        thank();
    }
}

TEST_F(Popups, CoinsOutliveThePopupAndCreditNothing) {
    // The balance already holds the 50 that the popup announces. Coins that credited it again on
    // landing would make the counter read 100.
    GameManager::setBossMoney(50);
    congratulate("BossMoney", 50);
    thank();
    EXPECT_GT(flyersInTheAir(), 5u);

    wait(3);
    EXPECT_EQ(flyersInTheAir(), 0u);
    EXPECT_EQ(textAt("SuperCashText"), "50");
}

TEST_F(Popups, LeavingDuringAFlightLosesNothing) {
    const int before = GameManager::getBossMoney();
    // The money is added by hand, because the popup merely shows it. Reloading the scene in
    // mid-flight must then neither take it away nor add it twice.
    GameManager::addBossMoney(50);
    congratulate("BossMoney", 50);
    // With no coin in the air the reload would interrupt nothing, and the checks below would prove
    // little.
    ASSERT_GT(flyersInTheAir(), 0u);

    SceneChangeManager::ReloadScene("BarsBusiness");
    wait(6);
    EXPECT_EQ(flyersInTheAir(), 0u);
    EXPECT_EQ(GameManager::getBossMoney(), before + 50);
}

TEST_F(Popups, ASafeLandsOnItsButtonAndANewBatchReplacesTheOld) {
    auto& fights = engine::getComponent<AnimateRewardsScript>("FightSystemButton");
    fights.SpawnSafeFlyer(2, engine::getObject("Canvas"), 2);
    const auto flyer = engine::findAny<SuperCashFlyer>();
    EXPECT_EQ(flyer->get<engine::Image>("Coin/Face").sprite().name(), "safeBrass") << "the legendary one";
    engine::Vec2 lastSeen{0};
    // The place is noted before each further frame is run, so lastSeen ends as the last position
    // at which the flyer was still in use.
    for (; flyer->inUse; frames())
        lastSeen = flyer->object().worldPosition();
    EXPECT_LT(glm::distance(lastSeen, fights.landingPoint()), 20);

    auto& cash = engine::getComponent<AnimateRewardsScript>("CASH");
    // The second batch starts while the first is under way. If the two added up, more than two
    // flyers would be left after a second.
    cash.AnimateReward(100, engine::Vec2{500});
    cash.AnimateReward(2, engine::Vec2{500});
    wait(1);
    EXPECT_EQ(flyersInTheAir(), 2u);
}

// A rare and a legendary safe look as the safe shop shows them wherever a reward names them: the congratulations on
// one, the safe flying to the fight button and the special task's choice of a rare safe.
TEST_F(Popups, ARewardedSafeLooksAsTheSafeShopShowsIt) {
    // Compares full addresses, not bare names, so a picture of the same name from another folder
    // would not pass.
    const auto shown = [](std::string_view path) {
        return engine::getComponent<engine::Image>(path).sprite().address();
    };
    for (const SafeRarityTypes kind : {SafeRarityTypes::RareSafe, SafeRarityTypes::LegendarySafe}) {
        const std::string picture = CapoLooks::safePicture(kind).address();
        const std::string name = kind == SafeRarityTypes::RareSafe ? "RareSafe" : "LegendarySafe";
        congratulate(name, 1);
        EXPECT_EQ(shown("RewardImage"), picture) << "congratulations on " << name;
        thank();

        auto& fights = engine::getComponent<AnimateRewardsScript>("FightSystemButton");
        fights.SpawnSafeFlyer(static_cast<int>(kind), engine::getObject("Canvas"), 1);
        EXPECT_EQ(engine::findAny<SuperCashFlyer>()->get<engine::Image>("Coin/Face").sprite().address(), picture)
            << name << " in flight";
        // Lets this safe finish its flight; otherwise findAny could return it on the next pass, in
        // place of the other kind.
        wait(3);
    }

    SceneChangeManager::LoadSceneAdditive("SpecialTaskRewardScene");
    wait(0.5);
    EXPECT_EQ(shown("DeckPanel/Icon"), CapoLooks::safePicture(SafeRarityTypes::RareSafe).address())
        << "the special task's safe";
}

TEST_F(Popups, EachNoticeClosesByTheButtonWhereItsLayoutHasIt) {
    // Each controller is paired with the path of its button below the notice. The paths differ in
    // depth and in the button's name, so a controller has to find the button where its own layout
    // puts it.
    const std::pair<std::string_view, std::string_view> notices[] = {
        {"ChestOfferPanelController", "ExitButton"},
        {"CloseBasicPanelController", "ExitButton"},
        {"HighScoreClosingScript", "ExitButton"},
        {"ExplanationPanelController", "Content/ExitButton"},
        {"NameAlreadyExistsPanelController", "Content/Exit"},
        {"NotEnoughSkillPointsPanel", "Panel/Titel/Button"},
        {"RacketeeringErrorPanel", "ErrorPopUpPanel/ExitButton"},
        {"RefreshErrorPanelController", "Content/Exit"},
        {"RevolverTicketOfferPanel", "Content/Exit"},
        {"UpdateInfoPanelController", "TopBarHolder/ExitButton"},
        {"WelcomePackPanelController", "Exit"},
        {"ShopOkPanelController", "Content/Button"},
        {"InfoFriendInvites", "Content/Exit"},
        {"FriendrankingInformationController", "Content/Exit"},
    };
    for (const auto& [controller, exitPath] : notices) {
        openNotice(controller, exitPath);
        // The notice must be on the back stack before the tap and off it afterwards, so that the
        // back key finds nothing left to close.
        ASSERT_EQ(backStack().top()->name(), "Notice") << controller;
        play(fmt::format("tap Notice/{}\nuntil-gone Notice 2", exitPath));
        EXPECT_TRUE(backStack().isEmpty()) << controller;
    }
}

TEST_F(Popups, SomeNoticesOpenOrCloseByCallOrByTheButtonTheirSceneNames) {
    auto& invites = openNotice("InfoFriendInvites", "Content/Exit").get<InfoFriendInvites>();
    // Hidden first, so that openPanel has something to show; the closing then goes through the
    // handler itself, with no tap.
    invites.object().setActive(false);
    invites.openPanel();
    EXPECT_TRUE(isVisible("Notice"));
    invites.onOkButtonClicked();
    play("until-gone Notice 2");

    // Held as a Ref and not a plain reference, so the test can ask after ClosePanel whether the
    // controller still exists.
    const engine::Ref ok{&openNotice("ShopOkPanelController", "Content/Button").get<ShopOkPanelController>()};
    ok->ClosePanel();
    wait(1);
    ASSERT_TRUE(ok) << "it only hides, with no closing";
    EXPECT_FALSE(ok->object().isActive());

    // Here the closer takes its button's name from the exButton attribute, so the button may be
    // called Done.
    loadXml(R"(<Canvas name="CloserCanvas"><Panel name="Closer" exit="">
                 <PanelBackButtonCloser exButton="Done"/><Button name="Done" size="240 120"/>
               </Panel></Canvas>)");
    play("wait 0.6\ntap Closer/Done\nuntil-gone Closer 2");
}

TEST_F(Popups, AnItemIsExplainedOverItsScreen) {
    // The last argument picks the explanation: for a master key it is the text under key 1862.
    ItemInfoPanelController::open(engine::getObject("Canvas"), "items/masterKey", "Master key",
                                  ItemInfoPanelController::ItemTypes::MasterKey);
    wait(0.5);
    EXPECT_EQ(textAt("CollectText"), localize("1862"));
    play("tap Panel/ExitButton\nuntil-gone ItemInfoPanel 1");
}

} // namespace
} // namespace game
