#include "engine/core/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/panels/NoClanPanelController.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "platform/files/DataFolder.h"
#include "platform/net/Http.h"
#include "server/Seed.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/Properties.h"
#include "wire/Database.h"
#include "wire/Protocol.h"

#include <fmt/format.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

constexpr double startingMoney = 1000;
constexpr double price = VezazFamily::priceForCreatingVezaz;
/// A family that every server is seeded with, so that founding one of that name is refused.
constexpr std::string_view takenName = "Harbor Syndicate";
/// Enough that no request of a run gets through.
constexpr int everyRequest = 100'000;

/// A player without a family, with boss money saved, on a server of the test's own that holds the game's seeded
/// families.
class Foundings : public support::GameTest {
protected:
    Foundings() {
        server::seedFile.set(std::filesystem::absolute("assets/tables/social/ServerSeed.json").string());
        beginAsANewPlayer("server.db");
    }

    /// A new server, and a new game on it whose player has an account and boss money saved.
    void beginAsANewPlayer(const std::string& databaseName) {
        database = serverFolder.path() / databaseName;
        server.reset();
        server.emplace(database);
        serverOption = server->address();
        restart();
        open("QuarterScene");
        UserController::RequestCreateUser();
        settledWith("an account", [] { return UserController::hasAccount(); });
        GameManager::setBossMoney(startingMoney);
        SaveLoadManager::saveGameAndScene();
        platform::dataFolder().disk().awaitAll();
    }

    /// Quits and starts again as the player does: the loading screen looks for the server, and the first business
    /// loads the saves that an open founding pays into.
    void startAgain(bool isOnline = true) {
        restart();
        enter(isOnline);
    }

    /// The game started, from the loading screen on. Without a network, no request of the run gets through.
    void enter(bool isOnline) {
        if (!isOnline) platform::http().failNext(everyRequest);
        open("LoadingScene");
        if (isOnline)
            settledWith("the loading screen finds the account", [] { return UserController::accountStands(); });
        open("Scene_A1");
        settle(isOnline);
    }

    /// Plays until no founding is out, and no open one waits to be sent again where the server can be reached.
    void settle(bool isOnline) {
        settledWith("every founding is answered", [isOnline] {
            return CreateVezazRequest::GetInstance().isRequestDone() &&
                   (!isOnline || Claims::pendingOf("founding").empty());
        });
    }

    /// Plays on until what the server's answers bring holds, for they come in real time; else the test fails there.
    void settledWith(std::string_view what, const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        frames(10);
        if (!done()) unsettled.emplace_back(what);
    }

    /// The clan screen over the quarter.
    void openClans() {
        open("QuarterScene");
        engine::scenes().loadNow("VezazClanScene", engine::LoadMode::Added);
        settledWith("the list of families", [] { return GetAllMafiasRequest::GetInstance().isRequestDone(); });
        frames(20);
    }

    /// The founding form, filled in with that name as a player types it.
    void fillInByTaps(std::string_view name) {
        openClans();
        play(fmt::format("wait 0.5\ntap RecommendationPanel/CreateButton\nwait 1\ntap InputField01\ntype \"{}\"\n"
                         "tap InputField02\ntype \"We pay first.\"\nwait 0.3",
                         name));
    }

    /// The same without the taps, for a screen that a notice of a dead line may cover.
    void fillIn(std::string_view name) {
        openClans();
        engine::getComponent<NoClanPanelController>("NoClanPanel").OnCreateButtonClicked();
        frames(5);
        engine::getComponent<engine::InputField>("CreateClanPanel/Content/InputField01").setText(std::string(name));
        engine::getComponent<engine::InputField>("CreateClanPanel/Content/InputField02").setText("We pay first.");
    }

    static void tapFound() { engine::getComponent<engine::Button>("CreateClanPanel/Content/CreateButton").onClick(); }

    /// The families of that name on the server.
    std::vector<std::int64_t> familiesNamed(std::string_view name) const {
        std::vector<std::int64_t> ids;
        for (const wire::SqlRow& row : wire::Database(database).query("SELECT id FROM clans WHERE name = ?", {name}))
            ids.push_back(row[0].integer());
        return ids;
    }

    /// Another copy of the game on the same account founds a family of its own, by a claim of its own. Tells the
    /// status of the answer.
    std::string foundInTheOtherGame(std::string_view name) {
        const std::string form = "create_vezaz_family" + wire::pathSegment(UserController::GetUserId()) +
                                 wire::pathSegment(wire::makeApiSecret(UserController::GetSecret())) +
                                 wire::pathSegment("the-other-games-" + std::to_string(++otherFoundings));
        const engine::Json body = engine::Json::object(
            {{"vezazName", name}, {"vezazDescription", "Elsewhere."}, {"vezazLogoIndex", 0}, {"vezazType", 0}});
        httplib::Client otherGame(server->address());
        otherGame.set_url_encode(false);
        const auto answer = otherGame.Post(wire::signedPath(form), body.dump(), "application/json");
        if (!answer) return "no answer";
        if (answer->status != 200) return fmt::format("HTTP {}: {}", answer->status, answer->body);
        return engine::Json::parse(answer->body)["status"].text();
    }

    support::TemporaryFolder serverFolder;
    std::filesystem::path database;
    std::optional<server::Server> server;
    int otherFoundings = 0;
    /// What did not come to hold as the test played on.
    std::vector<std::string> unsettled;
};

// The tap takes the price and the answer to the founding is lost on its way back, after the server has founded the
// family. The game quits; the next start asks again, learns the family that it now leads and keeps the price, once.
TEST_F(Foundings, AFoundingWhoseAnswerWasLostIsLedAfterTheNextStartAndPaidOnce) {
    platform::http().loseNextAnswers("create_vezaz_family");
    fillInByTaps("Night Shift");
    play("tap CreateClanPanel/Content/CreateButton\nwait 0.3");
    settle(false);
    ASSERT_TRUE(unsettled.empty()) << unsettled.front();
    EXPECT_EQ(GameManager::getBossMoney(), startingMoney - price) << "the price waits for the answer";
    EXPECT_FALSE(VezazController::isPlayerVezazMember());

    startAgain();
    const std::vector<std::int64_t> founded = familiesNamed("Night Shift");
    ASSERT_EQ(founded.size(), 1U);
    EXPECT_TRUE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(VezazController::getVezazId(), founded.front());
    EXPECT_EQ(VezazController::getVezazRole(), VezazMember::Role::BOSS);
    EXPECT_EQ(GameManager::getBossMoney(), startingMoney - price);

    startAgain();
    EXPECT_EQ(GameManager::getBossMoney(), startingMoney - price) << "paid once";
    EXPECT_TRUE(VezazController::isPlayerVezazMember());
    EXPECT_EQ(familiesNamed("Night Shift").size(), 1U);
    EXPECT_EQ(unsettled, std::vector<std::string>{});
}

// The answer to the founding is lost after the server founded the family, and the player does as the notice of the
// dead line says: he tries again, at once, or after a restart in the quarter with a name typed anew. That founding is
// turned down, for he leads a family already, and gives its price back; the form shows the older founding's answer,
// the family that he leads, and never that his words were turned down.
TEST_F(Foundings, ATryAfterALostAnswerShowsTheFamilyThatTheLostAnswerFounded) {
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted ? "after a restart" : "at once");
        otherDataFolder = dataFolder().path() / (isRestarted ? "restarted" : "at once");
        beginAsANewPlayer(isRestarted ? "restarted.db" : "at-once.db");
        const std::string name = isRestarted ? "Second Wind" : "Try Again";
        platform::http().loseNextAnswers("create_vezaz_family");
        fillIn(name);
        tapFound();
        settle(false);
        if (isRestarted) {
            restart();
            UserController::RequestCreateUser();
            settledWith("the account", [] { return UserController::accountStands(); });
            fillIn("Typed Anew");
        }
        // A tap as quick as a double click would not count.
        frames(60);
        tapFound();
        settle(true);

        EXPECT_FALSE(isVisible("WordsRefusedNotice"));
        EXPECT_FALSE(isVisible("CreateClanPanel")) << "the form closes on the family founded";
        EXPECT_TRUE(VezazController::isPlayerVezazMember());
        EXPECT_EQ(VezazController::getVezazId(), familiesNamed(name).front());
        EXPECT_EQ(GameManager::getBossMoney(), startingMoney - price);
        EXPECT_TRUE(familiesNamed("Typed Anew").empty());
        EXPECT_EQ(unsettled, std::vector<std::string>{});
    }
    otherDataFolder.clear();
}

// The disk is full as the player taps, and refuses the price with the founding's claim: the founding is not asked,
// and costs nothing, then or after a restart.
TEST_F(Foundings, AFoundingThatTheDiskRefusesIsNotAskedAndCostsNothing) {
    fillIn("Full Disk");
    platform::dataFolder().disk().setFull(true);
    tapFound();
    settle(true);
    EXPECT_EQ(GameManager::getBossMoney(), startingMoney);
    platform::dataFolder().disk().setFull(false);

    startAgain();
    EXPECT_EQ(GameManager::getBossMoney(), startingMoney);
    EXPECT_FALSE(VezazController::isPlayerVezazMember());
    EXPECT_TRUE(familiesNamed("Full Disk").empty());
    EXPECT_EQ(unsettled, std::vector<std::string>{});
}

/// Where a kill stops the game that taps.
enum class Kill { None, DuringTheTap, DuringTheAnswer };

/// What becomes of the taps, as the server judges each founding once, the first time that it hears of it.
struct Model {
    /// The account is in a family on the server, founded by this game or by the other one.
    bool isInFamily = false;
    /// The taps that the server founded a family for.
    std::vector<std::string> founded;
    /// The taps whose founding the game holds open and the server has not heard of, in the order of their taps.
    std::vector<std::string> unheard;

    void judge(const std::string& name) {
        if (name == takenName || isInFamily) return;
        isInFamily = true;
        founded.push_back(name);
    }

    void serverFound() {
        for (const std::string& name : unheard)
            judge(name);
        unheard.clear();
    }
};

constexpr std::array names{"Alder Crew", "Birch Crew", "Cedar Crew", "Elm Crew",  "Hazel Crew",
                           "Larch Crew", "Maple Crew", "Oak Crew",   "Pine Crew", "Rowan Crew"};

// Whatever the game spends on a founding before its answer is kept once or given back once, whatever happens between:
// taps of a free name or a taken one, lost answers, saves while the answer is awaited, kills after any step of the
// disk during the tap or during the answer, starts with and without a network, and another game on the same account
// that founds first. After the last start the boss money and the family are the model's, and the server holds at most
// one family for each tap.
TEST_F(Foundings, WhatAFoundingSpentIsKeptOnceOrGivenBackOnce) {
    int round = 0;
    support::checkCases(30, [this, &round] {
        ++round;
        unsettled.clear();
        otherDataFolder = dataFolder().path() / fmt::format("round {}", round);
        beginAsANewPlayer(fmt::format("round {}.db", round));

        Model model;
        bool isOnline = true;
        std::vector<std::string> tapped;
        const int moves = *rc::gen::inRange(1, 6);
        for (int move = 0; move < moves; ++move) {
            const int kind = *rc::gen::inRange(0, 4);
            if (kind == 0) {
                isOnline = *rc::gen::arbitrary<bool>();
                RC_LOG() << "start " << (isOnline ? "online" : "offline") << "\n";
                startAgain(isOnline);
                if (isOnline) model.serverFound();
                continue;
            }
            if (kind == 1) {
                const std::string name = fmt::format("Other Crew {}", move);
                RC_LOG() << "the other game founds " << name << "\n";
                const std::string status = foundInTheOtherGame(name);
                RC_ASSERT(status == (model.isInFamily ? "failed" : "added"));
                model.isInFamily = true;
                continue;
            }
            if (VezazController::isPlayerVezazMember()) continue;

            const bool isTaken = *rc::gen::inRange(0, 4) == 0;
            const std::string name = isTaken ? std::string(takenName) : names.at(tapped.size());
            const bool isAnswerLost = *rc::gen::arbitrary<bool>();
            const bool isSavedWhileAwaited = *rc::gen::arbitrary<bool>();
            const Kill kill = *rc::gen::element(Kill::None, Kill::DuringTheTap, Kill::DuringTheAnswer);
            const auto step = *rc::gen::element(platform::Disk::Step::Write, platform::Disk::Step::Sync,
                                                platform::Disk::Step::Rename);
            const int nth = *rc::gen::inRange(1, 8);
            RC_LOG() << "tap " << name << (isAnswerLost ? ", answer lost" : "")
                     << (isSavedWhileAwaited ? ", saved while awaited" : "") << ", kill " << static_cast<int>(kill)
                     << " after disk step " << static_cast<int>(step) << " #" << nth << "\n";
            tapped.push_back(name);

            fillIn(name);
            if (isAnswerLost) platform::http().loseNextAnswers("create_vezaz_family");
            if (kill == Kill::DuringTheTap) {
                // The game dies within the tap: nothing that it would send after gets out.
                platform::http().setResponder([](const platform::HttpRequest&) { return platform::HttpResponse{}; });
                stopDiskAfter(step, nth);
            }
            tapFound();
            if (kill == Kill::DuringTheAnswer) stopDiskAfter(step, nth);
            if (isSavedWhileAwaited) SaveLoadManager::saveGameAndScene();
            settle(false);

            if (kill == Kill::DuringTheTap) {
                this->kill();
                restart();
                const bool isOpen = std::ranges::any_of(Claims::pendingOf("founding"), [&name](const PendingClaim& c) {
                    return c.pays["form"]["vezazName"].text() == name;
                });
                if (isOpen) model.unheard.push_back(name);
                isOnline = true;
                enter(isOnline);
                model.serverFound();
                continue;
            }
            if (isOnline)
                model.judge(name);
            else
                model.unheard.push_back(name);
            if (kill == Kill::DuringTheAnswer) {
                this->kill();
                isOnline = true;
                startAgain(isOnline);
                model.serverFound();
            }
        }

        startAgain();
        model.serverFound();
        for (int start = 0; start < 2; ++start) {
            RC_ASSERT(unsettled == std::vector<std::string>{});
            RC_ASSERT(model.founded.size() <= 1U);
            RC_ASSERT(GameManager::getBossMoney() == startingMoney - price * static_cast<double>(model.founded.size()));
            RC_ASSERT(Claims::pendingOf("founding").empty());
            RC_ASSERT(VezazController::isPlayerVezazMember() == !model.founded.empty());
            for (const std::string& name : tapped) {
                const bool isFounded = std::ranges::count(model.founded, name) == 1;
                const std::vector<std::int64_t> families = familiesNamed(name);
                RC_ASSERT(families.size() == (isFounded || name == takenName ? 1U : 0U));
                if (isFounded) RC_ASSERT(VezazController::getVezazId() == families.front());
            }
            startAgain();
        }
    });
    otherDataFolder.clear();
}

} // namespace
} // namespace game
