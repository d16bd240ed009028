/*
 * Plays the racketeering scene through scripts of taps and waits, then compares what the screen
 * shows with what RacketeeringManager holds. The fixture makes an account and lays the scene over
 * the quarter before each test body runs. A tap that sends a request is answered some frames
 * later, so a test first waits for the manager's state to change and then gives the panels time to
 * follow. Tests that need a certain answer replace the HTTP responder for a while, and an empty
 * responder gives the requests back to the server.
 */
#include "game/clans/racketeering/RacketeeringPanels.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/widgets/Button.h"
#include "game/clans/racketeering/ExpeditionStage.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/boosts/BoostInfo.h"
#include "platform/net/Http.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <thread>

namespace game {
namespace {

/// The racketeering scene over a business, on the game's own server.
class RacketeeringPanelsTest : public support::GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so each body starts with this scene open. A
    // test that restarts the game has to open its scenes again itself.
    RacketeeringPanelsTest() { enter(); }

    // The account is awaited before the racketeering scene is added, so the scene comes up with a
    // user already there. It is static and keeps nothing, so it can be run again after a restart.
    static void enter() {
        open("QuarterScene");
        UserController::RequestCreateUser();
        settleUntil([] { return UserController::hasAccount(); });
        open("RacketeeringScene", engine::LoadMode::Added);
    }

    /// The first offer, started as a player does.
    void startFirstOffer() {
        // The 1.5 seconds let the selection panel come up before a card on it is tapped.
        play(R"(wait 1
                tap SelectButton
                wait 1.5
                tap OfferCard(Clone)[1]/BottomPanel/StartButton
                wait 0.5)");
        // The offer counts as started only when the manager has it as active, which takes the
        // server's answer and not just the tap.
        settleUntil([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    }

    /// The Invite button ends it, and the collect pays at once: the server has heard of the end.
    void startHurryAndCollect() {
        startFirstOffer();
        play(R"(wait 2
                tap InviteButton
                wait 0.5
                tap CollectButton
                wait 0.5)");
        settleUntil([] { return !RacketeeringManager::getActiveRacketeering().has_value(); });
        play("wait 1");
    }

    // Runs up to 600 frames with 2 ms of sleep after each, so at least 1.2 seconds of real time
    // pass before it gives up. The sleep matters because a server answers in real time, not in
    // frames. The condition is asked once more at the end, so it must have no side effects. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    static void settleUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done());
    }

    // The picture goes to the system's temporary folder under a fixed name and is there to be
    // looked at; no check here reads it.
    void shot(const std::string& name) { play("shot " + (std::filesystem::temp_directory_path() / name).string()); }
};

TEST_F(RacketeeringPanelsTest, APlayerStartsARacketeeringHurriesItAndCollectsOnce) {
    play("wait 1");
    EXPECT_TRUE(isVisible("InactiveRacketeeringPanel"));
    EXPECT_EQ(textAt("TopBar/Top/JoinedText"), "joined 0/5");
    play(R"(tap SelectButton
            wait 1.5)");
    EXPECT_TRUE(isVisible("SelectRacketeeringPanel"));
    shot("racket-offers.png");
    // A copy, because the offer leaves the list once it is started, and its rewards are needed
    // after the collect.
    const Racketeering first = RacketeeringManager::getAllRacketeerings().front();
    play(R"(tap OfferCard(Clone)[1]/BottomPanel/StartButton
            wait 0.5)");
    settleUntil([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    play("wait 2");
    EXPECT_TRUE(isVisible("ActiveRacketeeringPanel"));
    EXPECT_FALSE(isVisible("CollectButton"));
    EXPECT_EQ(textAt("TopBar/Top/JoinedText"), "joined 1/5");
    // With the player alone on the stage the blend is 1; once the stage is empty again, further
    // down, it is 0.
    EXPECT_EQ(engine::findComponent<ExpeditionStage>("Stage")->cameraBlend(), 1);
    shot("racket-running.png");

    // Read after the start and before the collect, so that the difference later is the payout
    // alone.
    const int money = GameManager::getBossMoney();
    // The countdown ends, and the server, which has heard of it, pays at once.
    play(R"(tap InviteButton
            wait 0.5
            tap CollectButton
            wait 0.5)");
    settleUntil([] { return !RacketeeringManager::getActiveRacketeering().has_value(); });
    play("wait 1");
    EXPECT_TRUE(isVisible("CongratulationsPanel"));
    EXPECT_EQ(engine::findObject("CongratulationsPanel/Grid")->childCount(), std::ssize(first.expeditionRewards));
    shot("racket-collected.png");
    // Offers are drawn, so this one may hold no BossMoney; the expected gain is then 0. Otherwise
    // the rarity sets the sum, 200 for an Epic one for example.
    const auto bossMoney =
        RacketeeringReward::getRewardIfInList(RacketeeringRewards::BossMoney, first.expeditionRewards);
    EXPECT_EQ(GameManager::getBossMoney() - money,
              bossMoney ? RacketeeringReward::getBossMoneyRewardIndex(bossMoney->rarityType) : 0);
    play(R"(tap OkButton
            wait 2)");
    EXPECT_TRUE(isVisible("InactiveRacketeeringPanel"));
    const auto stage = engine::findComponent<ExpeditionStage>("Stage");
    EXPECT_FALSE(stage->playerAt(0));
    EXPECT_EQ(stage->cameraBlend(), 0);
    // Five offers less the one started: collecting does not fill the gap.
    EXPECT_EQ(RacketeeringManager::getAllRacketeerings().size(), 4U);
}

TEST_F(RacketeeringPanelsTest, OnAServerApartFromTheGameTheRacketeeringEndedAtOnceIsCollectedAtOnce) {
    const support::TemporaryFolder serverFolder;
    // Declared after the folder, so the server is destroyed before the folder that holds its
    // database.
    std::optional<server::Server> apart(std::in_place, serverFolder.path() / "server.db");
    // The fixture has already entered on the game's own server. The address has to be set before
    // the restart for the game to come up on this one, and the account and scenes are then made
    // anew.
    serverOption = apart->address();
    restart();
    enter();

    startHurryAndCollect();

    EXPECT_TRUE(isVisible("CongratulationsPanel"));
    EXPECT_EQ(RacketeeringManager::getRacketeeringIdsAlreadyParticipated().size(), 1U);
}

TEST_F(RacketeeringPanelsTest, ARacketeeringFinishedOnTheGamesClockIsPaidAfterTheClockWasSetBack) {
    startFirstOffer();
    const double duration = RacketeeringManager::getDurationForExpeditionInSeconds(
        RacketeeringManager::getActiveRacketeering()->rarityType);
    // The racketeering runs its time, a few seconds of it after the machine's clock was set back an hour.
    engine::clock().shift(engine::TimeSpan::fromSeconds(duration - 5));
    // The shift leaves at most 5 seconds to run, and the script waits 6.5 in all. If the countdown
    // followed the machine's clock, the hour set back would keep it running far beyond that.
    play(R"(wait 0.5
            clock -3600
            wait 6)");
    EXPECT_TRUE(isVisible("CollectButton"));
    EXPECT_EQ(textAt("ActiveRacketeeringPanel/TopPanel/RacketeeringTimeText"), "Finished");
    play(R"(tap CollectButton
            wait 0.5)");
    settleUntil([] { return !RacketeeringManager::getActiveRacketeering().has_value(); });
    play("wait 1");
    EXPECT_TRUE(isVisible("CongratulationsPanel"));
}

TEST_F(RacketeeringPanelsTest, FiguresWearTheirHeadOnTheSuitThatGoesWithIt) {
    auto& stage = *engine::findComponent<ExpeditionStage>("Stage");
    // Place 1 is filled twice. The second figure must replace the first, so the place ends with
    // one child, wearing look 5.
    stage.ActivatePlayer(1, 4, "Ann");
    stage.ActivatePlayer(1, 5, "Bea");
    stage.ActivatePlayer(2, 6, "Cal");
    frames(1);
    EXPECT_EQ(engine::findObject("Place1")->childCount(), 1);
    const engine::Object& woman = stage.playerAt(1)->object();
    EXPECT_EQ(woman.get<engine::Image>("Sprites/head").sprite().address(), "people/managers/Racketeer5_head");
    EXPECT_EQ(woman.get<engine::Image>("Sprites").sprite().address(), "people/managers/Racketeer5_Idle_0");
    // Layer 2 of the animator tells the two kinds of figure apart: weight 0 for look 5, 1 for look
    // 6.
    EXPECT_EQ(woman.get<engine::Animator>().layerWeight(2), 0);
    const engine::Object& man = stage.playerAt(2)->object();
    EXPECT_EQ(man.get<engine::Image>("Sprites").sprite().address(), "people/managers/Racketeer6_Idle_0");
    EXPECT_EQ(man.get<engine::Animator>().layerWeight(2), 1);

    play("wait 3");
    EXPECT_EQ(stage.cameraBlend(), 2);
    // The camera has to be back at 0 within 0.3 seconds; the figures get 3 more to be gone.
    stage.DeactivateAllPlayers();
    play("wait 0.3");
    EXPECT_EQ(stage.cameraBlend(), 0);
    play("wait 3");
    EXPECT_FALSE(stage.playerAt(1));
}

TEST_F(RacketeeringPanelsTest, TheSixthStartOfADayIsRefused) {
    // Fills the day's counter without starting anything, so the tap below is the first one over
    // the limit.
    for (int count = 0; count < RacketeeringManager::racketeeringsPerDay; ++count)
        RacketeeringManager::addNewRacketeeringToCounter();
    play(R"(wait 1
            tap SelectButton
            wait 1.5
            tap OfferCard(Clone)[1]/BottomPanel/StartButton
            wait 1)");
    EXPECT_TRUE(isVisible("DayLimitNotice"));
    EXPECT_FALSE(RacketeeringManager::getActiveRacketeering().has_value());
}

TEST_F(RacketeeringPanelsTest, AFailedStartLeavesTheOfferAndThePanelUsable) {
    platform::http().setResponder(
        [](const platform::HttpRequest&) { return platform::HttpResponse{.status = 500, .body = ""}; });
    play(R"(wait 1
            tap SelectButton
            wait 1.5
            tap OfferCard(Clone)[1]/BottomPanel/StartButton
            wait 1)");
    // The real server answers again from here, which the second start below depends on. The
    // failure was provoked, so its faults are taken out before the checks.
    platform::http().setResponder({});
    takeFaults();
    EXPECT_TRUE(isVisible("FailedNotice"));
    EXPECT_FALSE(RacketeeringManager::getActiveRacketeering().has_value());
    // A start that fails costs nothing: the day's count stays at 0 and all five offers remain.
    EXPECT_EQ(RacketeeringManager::getAmountOfRacketeeringsToday(), 0);
    EXPECT_EQ(RacketeeringManager::getAllRacketeerings().size(), 5U);
    play(R"(tap FailedNotice/ExitButton
            wait 1
            tap OfferCard(Clone)[2]/BottomPanel/StartButton
            wait 0.5)");
    settleUntil([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
}

TEST_F(RacketeeringPanelsTest, AFriendsFullRacketeeringIsNotJoined) {
    // The refusal comes with HTTP status 200; only the status word in the body tells it from a
    // success.
    platform::http().setResponder([](const platform::HttpRequest&) {
        return platform::HttpResponse{.status = 200, .body = R"({"status":"racketeering_full","data":"[]"})"};
    });
    play("wait 1");
    const Racketeering friends{.duration = 3600, .isActive = true, .startDate = 1, .id = 41};
    // The controller is called directly, so the test needs no second player and no friend's card
    // on the screen.
    engine::findAny<RacketeeringPanelController>()->joinRacketeering(friends);
    play("wait 1");
    platform::http().setResponder({});
    EXPECT_TRUE(isVisible("FullNotice"));
    EXPECT_FALSE(RacketeeringManager::getActiveRacketeering().has_value());
    EXPECT_EQ(RacketeeringManager::getAmountOfRacketeeringsToday(), 0);
    play(R"(tap FullNotice/ExitButton
            wait 0.5)");
    EXPECT_FALSE(isVisible("FullNotice"));
    EXPECT_TRUE(isVisible("InactiveRacketeeringPanel"));
}

TEST_F(RacketeeringPanelsTest, TheRerollReplacesTheOffersOnceADay) {
    play(R"(wait 1
            tap SelectButton
            wait 1.5)");
    // Collects copies of the rewards, so the lists taken before and after a reroll can be
    // compared.
    const auto offers = [] {
        std::vector<std::vector<RacketeeringReward>> rewards;
        for (const Racketeering& offer : RacketeeringManager::getAllRacketeerings())
            rewards.push_back(offer.expeditionRewards);
        return rewards;
    };
    const auto before = offers();
    play(R"(tap RerollButton
            wait 0.5)");
    const auto after = offers();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    // The card must show the new offer too, not only the manager.
    const Racketeering& first = RacketeeringManager::getAllRacketeerings().front();
    EXPECT_EQ(textAt("OfferCard(Clone)[1]/TopPanel/RacketeeringTimeText"), BoostInfo::TimeSpanToString(first.duration));
    EXPECT_FALSE(engine::getComponent<engine::Button>("RerollButton").isInteractable());
    EXPECT_FALSE(isVisible("RerollButton/RerollText"));
    EXPECT_TRUE(isVisible("RerollButton/TimeText"));

    // The second tap meets a button that is no longer interactable, so the offers must stay as the
    // first reroll left them.
    play(R"(tap RerollButton
            wait 0.5)");
    EXPECT_EQ(offers(), after);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(RacketeeringPanelsTest, TheRunningRacketFitsAShortScreen) {
    // The size is set before the restart so that the game comes up with it. The steps of enter()
    // are written out because the racketeering has to be running before its scene opens.
    windowSize = "1080x1440";
    restart();
    open("QuarterScene");
    UserController::RequestCreateUser();
    settleUntil([] { return UserController::hasAccount(); });
    CreateRacketeeringRequest::GetInstance().createRackteeringRequest(RacketeeringManager::getAllRacketeerings().at(0),
                                                                      {});
    settleUntil([] { return RacketeeringManager::getActiveRacketeering().has_value(); });
    open("RacketeeringScene", engine::LoadMode::Added);
    // The Invite button ends the countdown, which brings the CollectButton whose place on the
    // short screen the picture shows.
    play(R"(wait 2
            tap InviteButton
            wait 0.5)");
    EXPECT_TRUE(isVisible("CollectButton"));
    shot("racket-short.png");
}

} // namespace
} // namespace game
