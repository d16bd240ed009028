/*
 * Takes the tracking component through scene changes, pauses, crashes and restarts and checks
 * which events arrive and how they are written. With the real server in place, recorded() reads
 * events back from its database; after answerWith() nothing reaches that server, and lastEvent()
 * reads the newest noted request instead. The session is static and outlives the component, so
 * enterScene() can swap components without losing it. A login needs an account, so tests create
 * one or set an id before they expect one.
 */
#include "game/online/OnlineTest.h"

#include "engine/base/Strings.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/online/analytics/EventTrackingPersistency.h"
#include "game/foundation/online/analytics/LocationTracking.h"
#include "game/foundation/state/GameManager.h"
#include "platform/accounts/Attribution.h"
#include "platform/files/Preferences.h"
#include "support/Properties.h"

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

using engine::Json;
using testing::HasSubstr;
using Tracking = EventTrackingBase;

// An enum of the test's own is enough for the calls that take a rarity or an ability, since the
// event carries the enumerator's name, such as "Epic".
enum class Kind { Grenade, Epic };

class Analytics : public OnlineTest {
protected:
    // Swaps the Tracking component as a change of scene would. The old one gets a frame to go away
    // before its successor starts, and five more frames let the new one's requests be answered. On
    // the first call there is nothing to destroy.
    void enterScene() {
        if (const auto previous = scripts->find<Tracking>()) previous->destroyComponent();
        frames();
        scripts->add<Tracking>();
        frames(5);
    }

    // The account comes first, so the component finds a user id when it starts and can log in at
    // once.
    void startWithAccount() {
        createAccount();
        enterScene();
    }

    /// What the server has recorded on the streams whose names start so.
    std::vector<Json> recorded(const std::string& stream) const {
        std::vector<Json> events;
        for (const auto& row : serverDatabase().query("SELECT body FROM events WHERE stream LIKE ?", {stream + "%"})) {
            // The gateway's format wraps the fields in "Data"; callers get the inner object.
            events.push_back(Json::parse(row.at(0).text()).at("Data"));
        }
        return events;
    }

    /// A scene of the game's own "Scripts", which save and log out when the game is put away.
    static void openBaseScene() {
        // The old base scene is unloaded a frame ahead so that two objects named "Scripts" do not
        // meet. The `scripts` member is not updated here, so tests that need the new object look
        // it up by name.
        engine::scenes().unload(engine::scenes().base());
        frames();
        loadXml(R"(<Use name="Scripts" template="foundation/Scripts"/>)");
        frames(5);
    }

    /// The stream's name and the body of the event that was just sent.
    std::string lastEvent() {
        // Gives the request a frame to go out. It must have been noted by answerWith(), because
        // back() needs a non-empty list.
        frames();
        return std::string(engine::split(requests.back().url, '/').back()) + " " + requests.back().body.value();
    }
};

TEST_F(Analytics, TheFirstSessionWaitsForTheAccount) {
    enterScene();
    // Saving and entering again must not count a session either while there is no account: the
    // number stays 0.
    EventTrackingPersistency::saveSessionToJSON(false);
    enterScene();
    EXPECT_EQ(Tracking::session.currentSession, 0);

    // No new component is added after this, so the login below comes from the one that has been
    // waiting for the id.
    UserController::RequestCreateUser();
    wait(1);

    ASSERT_EQ(recorded("Login").size(), 1U) << log;
    EXPECT_EQ(recorded("Login")[0]["totalSessions"], 1);
    EXPECT_EQ(recorded("Login")[0]["userId"], "1");
    EXPECT_EQ(platform::attribution().sentEvents().at(0).name, "SessionStarted");
}

TEST_F(Analytics, ASceneSwitchKeepsTheSessionAndAPauseEndsIt) {
    startWithAccount();
    const std::string first = Tracking::session.sessionId;
    wait(3);
    // Saved as on a change of scene, the session is taken up again by the next component under the
    // same id.
    EventTrackingPersistency::saveSessionToJSON(false);
    enterScene();
    EXPECT_EQ(Tracking::session.sessionId, first);

    Tracking::startLogoutEventRequest();
    frames(3);

    const Json logout = recorded("Logout").at(0);
    EXPECT_EQ(logout["sessionId"], first);
    // The three seconds were spent before the scene switch, so the logout covers the whole session
    // and not just the last scene.
    EXPECT_EQ(logout["totalSessionTime"], 3);
    // Ending a session starts the next one, with a login and an id of its own.
    EXPECT_NE(recorded("Login").at(1)["sessionId"], first);
    EXPECT_EQ(Tracking::session.currentSession, 2);
    EXPECT_NEAR(Tracking::session.totalSecondsPlaying, 3, 0.3);
    // Two logins, yet the device is reported once.
    EXPECT_EQ(recorded("Device").size(), 1U);
}

TEST_F(Analytics, TheLogoutAveragesTheFrameRateOfEachSecondDrawn) {
    createAccount();
    openBaseScene();
    // Three and a half seconds hold three full ones, and the unfinished half is not counted.
    wait(3.5);
    EXPECT_EQ(Tracking::session.timesFPSCounted, 3);
    // Minimising logs out, which sets the counter back to 0, and the five seconds spent minimised
    // add nothing to it.
    play("minimise\nwait 5");
    EXPECT_EQ(Tracking::session.timesFPSCounted, 0) << "none while minimised";
    play("restore\nwait 1.1");
    EXPECT_EQ(Tracking::session.timesFPSCounted, 1);
    Tracking::startLogoutEventRequest();
    frames(3);

    // The first logout came from minimising, the second from the call above, so each average
    // covers its own session: three samples, then one.
    const std::vector<Json> logouts = recorded("Logout");
    ASSERT_EQ(logouts.size(), 2U);
    EXPECT_NEAR(logouts[0]["averageFPS"].toDouble(), 60, 0.5) << "the seconds before minimising";
    EXPECT_NEAR(logouts[1]["averageFPS"].toDouble(), 60, 0.5) << "the second after it";
}

TEST_F(Analytics, ARunAfterACrashStillStartsASession) {
    startWithAccount();
    EventTrackingPersistency::saveSessionToJSON(false);
    // Wipes the state in memory as the end of a process would, with no logout, and leaves the
    // saved file. The next start takes the country from that file but counts a new session, 2, in
    // place of resuming 1.
    Tracking::session = {};

    enterScene();

    EXPECT_EQ(Tracking::session.currentSession, 2);
    EXPECT_EQ(Tracking::session.countryCode, "US");
}

TEST_F(Analytics, TheUserIsRegisteredOnceWithLocationAndAttribution) {
    // This leftover must not be reported: the event below carries an empty trackerName.
    platform::preferences().setString("trackerName", "stale");
    // The cost arrives as text and is expected as the number 12.5, while the null source must do
    // no harm.
    platform::attribution().setConversionData(R"({"af_status":"Paid","cost_cents_USD":"12.5","media_source":null})");
    startWithAccount();
    EXPECT_TRUE(recorded("CreateUser").empty());

    // The login alone registers nobody; the tutorial steps do. The second round repeats them to
    // show that the user is not registered again.
    for (int round = 0; round < 2; ++round) {
        Tracking::startTutorialEventRequest({TutorialStep::GameStarted, "A1"});
        Tracking::startTutorialEventRequest({TutorialStep::TutorialSkipped, "A1"});
        frames(2);
    }

    ASSERT_EQ(recorded("CreateUser").size(), 1U);
    const Json user = recorded("CreateUser")[0];
    EXPECT_EQ(user["countryCode"], "US");
    EXPECT_EQ(user["network"], "Paid");
    EXPECT_EQ(user["costAmount"], 12.5);
    EXPECT_EQ(user["trackerName"], "");
    EXPECT_EQ(recorded("NewTutorial").at(1)["tutorialStep"], "TutorialSkipped");
}

TEST_F(Analytics, TheLocationIsAskedForUntilKnownAndThenOnceADay) {
    LocationTracking& lookup = LocationTracking::getInstance();
    const auto ask = [&](const char* body, int status) {
        answerWith(body, status);
        lookup.Request();
        frames(2);
    };

    ask("", 500);
    // Until an answer has been accepted, the city reads "123".
    EXPECT_EQ(lookup.location().city, "123");
    // A latitude that is not a number spoils the whole answer, although the country is readable,
    // so the lookup stays due.
    ask(R"({"country_code":"DE","latitude":"north","longitude":1})", 200);
    EXPECT_TRUE(LocationTracking::isLookupNeeded());
    // A null city is accepted and becomes an empty one.
    ask(R"({"country_code":"DE","city":null,"latitude":52.5,"longitude":13})", 200);
    EXPECT_EQ(lookup.location().city, "");

    // Right after the shift by a day the location still counts as known; one second later it is
    // due again.
    engine::clock().shift(engine::TimeSpan::fromDays(1));
    EXPECT_FALSE(LocationTracking::isLookupNeeded());
    wait(1);
    EXPECT_TRUE(LocationTracking::isLookupNeeded());
}

TEST_F(Analytics, OnlyADeeperFloorIsReportedAndTheLateCitiesShareOneCount) {
    answerWith("");
    // A1 reports -1 once, then -2 as deeper. A2 starts from its own count. A3 and A4 share one, so
    // the -2 sent for A3 keeps A4 from sending the same floor.
    const struct {
        const char* scene;
        int floor;
        bool sent;
    } cases[] = {{"A1", -1, true}, {"A1", -1, false}, {"A1", -2, true},
                 {"A2", -1, true}, {"A3", -2, true},  {"A4", -2, false}};

    for (const auto& [scene, floor, sent] : cases) {
        // Cleared so that the size below counts this case's requests alone.
        requests.clear();
        Tracking::unlockedNewFloorEventRequest({GameProgress::UnlockFloor, scene, floor});
        frames();
        EXPECT_EQ(requests.size(), sent ? 1U : 0U) << scene << floor;
    }
}

TEST_F(Analytics, TheGameStageFollowsTheBusinessesOpened) {
    using enum Tracking::GameStage;
    // With no GameManager there is nothing to judge by, hence Default.
    EXPECT_EQ(Tracking::GetGameStage(), Default);
    scripts->add<GameManager>();
    EXPECT_EQ(Tracking::GetGameStage(), SuperEarlyGame);

    for (const auto& [sceneId, stage] :
         {std::pair{"A1", EarlyGame}, {"B1", MidGame}, {"A2", LateGame}, {"A4", EndGame}}) {
        // A blockade number of 1 marks the business as opened. Nothing is undone between rounds,
        // so each stage is reached with the earlier businesses still open.
        GameManager::getSceneInfo(sceneId, true)->BlockadeNumber = 1;
        EXPECT_EQ(Tracking::GetGameStage(), stage) << sceneId;
    }
}

TEST_F(Analytics, QuittingLogsOutUploadsAndLeavesTheNextRunANewSession) {
    createAccount();
    openBaseScene();

    // Ends the first run; its logout and upload have to happen on the way out, as nothing later in
    // the test asks for them.
    restart();
    // openBaseScene() unloads the current base scene, so the restarted game is given an empty one
    // first.
    loadXml("");
    openBaseScene();
    // As the loading screen does at every start.
    engine::getObject("Scripts").add<UserController>();
    frames(5);

    EXPECT_EQ(recorded("Logout").size(), 1U);
    EXPECT_EQ(recorded("Login").at(1)["totalSessions"], 2);
    // The uploaded save is that of the first run, with session 1, though the second has begun by
    // now.
    EXPECT_THAT(serverDatabase().queryRow("SELECT files FROM cloud_saves").value().at(0).text(),
                HasSubstr(R"({"EventTracking":{"currentSession":1,)"));
}

// A player who puts the game away may shut the machine down before coming back to it.
TEST_F(Analytics, AMinimisedGameHasLoggedOutAndUploadedBeforeItIsRestored) {
    createAccount();
    openBaseScene();
    ASSERT_EQ(recorded("Login").size(), 1U);

    // The game is not restored before the checks, so logout and upload must finish within this
    // second.
    play("minimise\nwait 1");

    EXPECT_EQ(recorded("Logout").size(), 1U);
    const auto upload = serverDatabase().queryRow("SELECT files FROM cloud_saves");
    ASSERT_TRUE(upload) << "nothing was uploaded";
    EXPECT_THAT(upload->at(0).text(), HasSubstr(R"({"EventTracking":{"currentSession":1,)"));
    play("restore\nwait 1");
    // Restoring brings a new login but must not repeat the logout.
    EXPECT_EQ(recorded("Logout").size(), 1U);
    EXPECT_EQ(recorded("Login").size(), 2U);
}

// The account check at the start lost on its way, as to a server that comes back a moment later: the run's next session
// logs in once, as each session does.
TEST_F(Analytics, ASessionLogsInOnceTheServerIsBackAfterTheAccountCheckFailed) {
    createAccount();
    openBaseScene();
    restart();
    loadXml("");
    openBaseScene();
    // Fails a single request, so it is set just before the controller is added: the account check
    // is the one to be lost.
    platform::http().failNext();
    engine::getObject("Scripts").add<UserController>();
    frames(5);
    // This is the first run's login; the second run has not logged in, as its account check
    // failed.
    ASSERT_EQ(recorded("Login").size(), 1U);

    play("minimise\nwait 1\nrestore\nwait 1");
    EXPECT_EQ(recorded("Login").size(), 2U);
    play("minimise\nwait 1\nrestore\nwait 1");
    EXPECT_EQ(recorded("Login").size(), 3U);
}

TEST_F(Analytics, ValuesAreWrittenInTheGatewaysNotation) {
    answerWith("");
    UserController::SetUserId("42", "hush");
    Tracking::session.sessionId = "s";
    Tracking::session.currentSession = 2;
    // The total adds the running session: 100.5 + 9.75 = 110.25, written as 110. The session's own
    // 9.75 is cut to 9, not rounded to 10.
    Tracking::session.totalSecondsPlaying = 100.5F;
    Tracking::session.timePlayingSinceNewSession = 9.75F;

    Tracking::startStoryDialogueEventRequest(3, 0.125, false, -1, 8);
    EXPECT_EQ(lastEvent(), R"(StoryDialogueEventtrackingStream {"Data":{"userId":"42","sessionId":"s",)"
                           R"("timeInSession":9,"totalTimePlaying":110,"currentSession":2,"chapter":0,"episode":3,)"
                           R"("totalTime":0.12,"skipped":false,"totalDialogues":8,"skippedAt":-1}})");

    Tracking::startPaymentEventRequest({.purchase = {"bm300", 12.5, "USD"}, .storyQuestsFulfilled = 0.125F});
    // Prices get two decimals. The tie 0.125 becomes 0.13 here but 0.12 as totalTime above, so the
    // two fields must not be given one common rounding.
    EXPECT_THAT(lastEvent(), testing::AllOf(HasSubstr(R"("price":12.50,)"), HasSubstr(R"(Fulfilled":0.13})")));
    Tracking::startMiniGameEventTrackingRequest(4, 2.5e20, 1);
    EXPECT_THAT(lastEvent(), HasSubstr(R"("pointsReached":2.5E+20,"gameMode":"defend")"));
    // JSON has no notation for infinity, so 0 is written in its place.
    Tracking::startStoryMiniGameEventTrackingRequest(std::numeric_limits<double>::infinity(), 1);
    EXPECT_THAT(lastEvent(), HasSubstr(R"("pointsReached":0})"));
    Tracking::startRateGameEventRequest({"\"good\"\n"});
    EXPECT_THAT(lastEvent(), HasSubstr(R"("rateValue":"\"good\"\n")"));
    Tracking::startRevolverSpinEventRequest({1, true, {{1, "Safe2"}}});
    EXPECT_THAT(lastEvent(), HasSubstr(R"("rewardlist":[{"round":1,"rewardEarned":"Safe2"}])"));
}

TEST_F(Analytics, AFightAlwaysHasFiveSlotsASide) {
    answerWith("");
    // One friend and two enemies are given, and the event has to fill up the rest: missing
    // fighters and gear are named "None", with rarity "Rare" and zeros. Quotes in a fighter's name
    // are dropped, not escaped.
    Tracking::startFightSystemEventRequest({.friendlyFighters = {{"Al \"Ace\"", "Epic", 100, 40.5, 7, {"Knife"}}},
                                            .enemyFighters = {{.capoMaxHp = 9, .isBoss = true}, {}},
                                            .totalPointsGenerated = 12.9});

    const std::string event = lastEvent();
    EXPECT_THAT(event, HasSubstr(R"("totalPointsGenerated":12,"totalPointsUsed":0,"capoName1":"Al Ace",)"
                                 R"("capoRarityType1":"Epic","capoMaxHp1":100,"capoCurrentHp1":40.5,"capoLevel1":7,)"
                                 R"("capo1GearCard1":"Knife","capo1GearCard2":"None","capo1GearCard3":"None",)"
                                 R"("capoName2":"None","capoRarityType2":"Rare","capoMaxHp2":0,)"));
    EXPECT_THAT(event, HasSubstr(R"("capo5GearCard3":"None","enemyName1":"Boss")"));
    // An enemy who is present but has no data is "Normal"; an empty slot, as the fifth below, is
    // "None".
    EXPECT_THAT(event, HasSubstr(R"("enemyName2":"Normal")"));
    EXPECT_THAT(event, testing::EndsWith(R"("enemyName5":"None","enemyRarityType5":"Rare","enemyMaxHp5":0,)"
                                         R"("enemyCurrentHp5":0}})"));
}

TEST_F(Analytics, TheServerTakesTheRemainingStreams) {
    // The real server answers here, so an event is found below only if the server accepted and
    // stored it; at(0) throws when there is none.
    startWithAccount();
    Tracking::startAdsetsEventRequest(Kind::Epic, true, true, false, false);
    Tracking::startBossMoneyPurchaseEventRequest({5, BossMoneyPurchase::MiniGame, "A1"});
    Tracking::startDonBonusEventRequest({"Cash", true, false, 15});
    Tracking::startBlockadeRemoverRequest({2, "A1"});
    Tracking::startRacketeeringEventRequest({.racketeeringId = 6, .rarityType = Kind::Epic});
    Tracking::startEventEventRequest(4);
    Tracking::startActiveAbilityEventRequest("f", 1, Kind::Grenade);
    frames(2);

    EXPECT_EQ(recorded("Adsets").at(0)["bonusType"], "Epic");
    EXPECT_EQ(recorded("BossMoneyPurchase").at(0)["BossMoneyPurchase"], "MiniGame");
    EXPECT_EQ(recorded("DonBonus").at(0)["reactionTime"], 15);
    EXPECT_EQ(recorded("BlockadeRemover").at(0)["blockadeNumber"], 2);
    EXPECT_EQ(recorded("Racketeering").at(0)["rarityType"], "Epic");
    EXPECT_EQ(recorded("EventData").at(0)["stageReached"], 4);
    EXPECT_EQ(recorded("ActiveAbility").at(0)["abilityName"], "Grenade");
}

} // namespace
} // namespace game

namespace game {
namespace {

using testing::Not;

// A save whose player this server has never known, its database lost or the saves carried to another machine: the game
// makes him a new account, which may take the same id with another secret, and his login is recorded once, for an
// account that the server holds, whether the session or the account check starts first and however many frames lie
// between them. A player whom the server knows logs in once as he is.
TEST_F(Analytics, EachStartRecordsOneLoginForAnAccountThatTheServerHolds) {
    support::checkCases(12, [this](bool isKnown, bool isSessionFirst, std::uint8_t framesBetween) {
        // The bound value serves two ends: as the result of coalesce when a table is empty, where
        // max() is null, and as the id after which events count.
        const auto count = [this](wire::Sql sql, wire::SqlValue after = 0) {
            return serverDatabase().queryRow(sql, {after})->at(0).integer();
        };
        if (isKnown) createAccount();
        // The id that the server gives next.
        const std::int64_t lastUser = count("SELECT coalesce(max(id), ?) FROM users");
        // Claims the very id that the server will hand out next, so that the new account can
        // differ from the forgotten one by its secret alone. With no users yet, that is "1".
        if (!isKnown) UserController::SetUserId(std::to_string(lastUser + 1), "forgotten");
        restart();
        loadXml(R"(<Object name="Scripts"/>)");
        // The restart did away with the old object, so the member must be pointed at the new one.
        scripts = engine::getObject("Scripts");
        // All cases share one database, so events up to this id belong to earlier cases and are
        // left out.
        const std::int64_t lastEvent = count("SELECT coalesce(max(id), ?) FROM events");

        if (isSessionFirst) scripts->add<Tracking>();
        // Leaves 0 to 7 frames between the two components, which covers starting in the same frame
        // as well as after an answer has come.
        frames(framesBetween % 8);
        scripts->add<UserController>();
        if (!isSessionFirst) {
            frames(framesBetween % 8);
            scripts->add<Tracking>();
        }
        wait(1);

        // count(user_id) skips nulls and so counts logins that belong to an account. The plain
        // count below is needed too, since it would reveal an extra login without one.
        RC_ASSERT(count("SELECT count(user_id) FROM events WHERE id > ? AND stream LIKE 'Login%'", lastEvent) == 1);
        RC_ASSERT(count("SELECT count(*) FROM events WHERE id > ? AND stream LIKE 'Login%'", lastEvent) == 1);
    });
}

TEST_F(Analytics, WithNoServerNoEventLeavesAndNoneIsMissed) {
    // Set ahead of the restart, which is when the game takes it up.
    serverOption = "none";
    restart();
    loadXml(R"(<Object name="Scripts"/>)");
    scripts = engine::getObject("Scripts");
    // Notes whatever the game would send, and answers as an address that nobody serves.
    answerWith("", 0);
    UserController::SetUserId("42", "hush");
    enterScene();
    Tracking::startAdsetsEventRequest(Kind::Epic, true, true, false, false);
    Tracking::startLogoutEventRequest();
    frames(3);

    // Session 1 began with the scene, and the logout moved on to 2.
    EXPECT_EQ(Tracking::session.currentSession, 2) << "the sessions are counted all the same";
    for (const platform::HttpRequest& request : requests)
        EXPECT_THAT(request.url, Not(HasSubstr("EventTrackingStream")));
    EXPECT_THAT(log, Not(HasSubstr("Event request failed")));
}

} // namespace
} // namespace game
