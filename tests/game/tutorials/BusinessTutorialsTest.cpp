#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/tutorials/business/BusinessTutorial.h"
#include "platform/accounts/Attribution.h"
#include "support/GameTest.h"
#include "wire/Database.h"

namespace game {
namespace {

struct Member {
    std::string id;
    bool delivers = false;
    /// Runs its stored step again at each entry, so that a restart carries on where the player was.
    bool resumes = true;
    /// Where it rests once a player has done all that it showed.
    int lastStep = 0;
};

const std::vector<Member>& members() {
    static const std::vector<Member> all{
        {"B1", true, true, 18}, {"D1", false, false, 18}, {"E1", true, true, 17}, {"F1", false, false, 12},
        {"B2", true, true, 13}, {"D2", false, true, 11},  {"E2", true, true, 13}, {"F2", false, false, 18},
    };
    return all;
}

class BusinessTutorials : public support::GameTest {
protected:
    BusinessTutorials() {
        // Past the first start, which empties the save folder.
        loadXml(R"(<Include template="foundation/BaseScene"/>)");
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        // The explanations between the businesses are played apart.
        TutorialSettings::SetInt("ActiveTutorial", 11);
        TutorialSettings::SetInt("ActiveTutorialChicago", 5);
    }

    static int step(const Member& member) { return TutorialSettings::GetInt(member.id); }

    /// The default is enough for any level that the tutorial asks for.
    static void enter(const Member& member, double cash = 1e60) {
        GameManager::getSceneInfo(member.id, true);
        open(sceneNameOf(member.id));
        GameManager::setCashMoney(GameManager::getLocation(member.id), cash);
        wait(0.1);
    }

    void restartIn(const Member& member) {
        restart();
        enter(member);
    }

    /// What a player does who only follows the tutorial: the button of the page on screen, the unit under the
    /// arrow, or the level button that an arrow points at, up to the fifth level.
    static std::optional<std::string> nextTap(const Member& member) {
        for (const std::string panel : {"TutorialPannel/", "TutorialPanel/"}) {
            for (const std::string page : {"Welcome", "Intro1", "Intro2", "Intro3", "Intro4", "Intro5", "Intro6",
                                           "Tut1", "Tut2", "Tut3", "Tut4", "Tut5", "Tut6"}) {
                for (const std::string button : {"/Button", "/Next"}) {
                    if (isVisible(panel + page + button)) return "tap " + panel + page + button;
                }
            }
        }
        const std::string car = "GetAwayCar";
        const std::string worker = "\"Floor -1/Worker\"";
        const std::vector<std::pair<std::string, std::string>> arrows{
            {"TutArrow1", member.delivers ? car : worker},
            {"TutArrow2", "Lift"},
            {"TutArrow3", member.delivers ? worker : car},
        };
        for (const auto& [arrow, unit] : arrows) {
            if (isVisible(arrow)) return "tap " + unit;
        }
        if (isVisible("TutArrow4") || isVisible("WellDone/Hint")) {
            return R"(tap "Floor -1/LevelButton"
                      wait 0.5
                      tap FactorMax
                      wait 0.3
                      tap UpgradeButton
                      wait 0.3
                      tap LevelPanel/ExitButton)";
        }
        return std::nullopt;
    }

    /// Follows the tutorial until it shows nothing more for half a minute. Each tap is the player's last before a
    /// restart if `restartAfterEachTap`.
    void follow(const Member& member, bool restartAfterEachTap) {
        constexpr int patience = 60;
        for (int idle = 0; idle < patience;) {
            const auto tap = nextTap(member);
            if (!tap) {
                wait(0.5);
                ++idle;
                continue;
            }
            SCOPED_TRACE(*tap);
            play(*tap + "\nwait 0.5");
            idle = 0;
            if (restartAfterEachTap) restartIn(member);
        }
    }

    static void expectEveryControl() {
        for (const std::string control :
             {"Floor -1/Manager", "ElevatorManager", "BaseManager", "Floor -1/LevelButton", "Elevator/LevelButton",
              "Entrance/LevelButton", "Floor -1/Worker", "Lift", "GetAwayCar"}) {
            EXPECT_TRUE(isVisible(control)) << control;
        }
        for (const std::string piece :
             {"TutorialPannel", "TutorialPanel", "TutArrow1", "TutArrow2", "TutArrow3", "TutArrow4"}) {
            EXPECT_FALSE(isVisible(piece)) << piece;
        }
    }
};

TEST_F(BusinessTutorials, APlayerWhoFollowsTheArrowsAndPagesReachesTheEndOfEach) {
    for (const Member& member : members()) {
        SCOPED_TRACE(member.id);
        enter(member);
        follow(member, false);
        EXPECT_EQ(step(member), member.lastStep);
        expectEveryControl();
    }
}

// The bar tells the server each tap of its chain and the fifth level, and the attribution that the bar is open.
TEST_F(BusinessTutorials, TheBarReportsEachStepOfItsChain) {
    const Member& bar = members().at(0);
    enter(bar);
    follow(bar, false);
    wait(1);

    std::vector<std::string> reported;
    wire::Database server(dataFolder().path() / "server.db");
    for (const auto& row : server.query("SELECT body FROM events WHERE stream LIKE 'NewTutorial%'", {})) {
        // The level panel reports the first fifth level of all as the first business's.
        const engine::Json form = engine::Json::parse(row.at(0).text()).at("Data");
        if (form.at("scene").asString() == bar.id) reported.push_back(form.at("tutorialStep").asString());
    }
    const std::vector<std::string> chain{"CarClicked", "ElevatorClicked", "FloorWorkerClicked", "UpgradeToLvl5",
                                         "HireManagers"};
    EXPECT_EQ(reported, chain);

    const auto attributions = platform::attribution().sentEvents();
    const auto barOpened = std::ranges::count_if(attributions, [](const platform::Attribution::Event& event) {
        return event.name == "BarUnlocked" &&
               event.values == platform::Attribution::Values{{"BarUnlocked", "Scene_B1"}};
    });
    EXPECT_EQ(barOpened, 1);
}

TEST_F(BusinessTutorials, ARestartAfterAnyTapStillLeadsToTheEnd) {
    for (const Member& member : members()) {
        if (!member.resumes) continue;
        SCOPED_TRACE(member.id);
        enter(member);
        follow(member, true);
        EXPECT_EQ(step(member), member.lastStep);
        expectEveryControl();
    }
}

// The bank, the harbor and the union hall touch the business only at the first entry: a player who comes back in the
// middle finds it finished and usable, and the fifth level still brings the closing page.
TEST_F(BusinessTutorials, TheOnesThatRunOnceLeaveTheBusinessWholeAfterARestart) {
    struct Rest {
        std::string id;
        int savedStep;
        int levelStep;
        std::string closingPage;
    };
    for (const Rest& rest : std::vector<Rest>{{"D1", 11, 15, "Tut4"}, {"F1", 5, 9, "Tut5"}, {"F2", 13, 15, "Tut5"}}) {
        SCOPED_TRACE(rest.id);
        const Member member{rest.id, false, false, 0};
        TutorialSettings::SetInt(rest.id, rest.savedStep);
        restartIn(member);
        expectEveryControl();
        EXPECT_EQ(step(member), rest.savedStep);

        TutorialSettings::SetInt(rest.id, rest.levelStep);
        IdleManager::current()->HellIdles.front().idleLevel = 4;
        play("until TutorialPannel/" + rest.closingPage + "/Button 3\nuntil TutorialPannel/Don/Don3 1");
    }
}

TEST_F(BusinessTutorials, TheBankShowsItsFirstPageThenTheDonAfterTheIntro) {
    const Member& bank = members().at(1);
    enter(bank);
    EXPECT_EQ(step(bank), 2);
    EXPECT_TRUE(isVisible("TutorialPannel/Intro1/Button"));
    EXPECT_FALSE(isVisible("GetAwayCar")) << "the car comes with its own lesson";

    play("tap TutorialPannel/Intro1/Button\nwait 0.3");
    EXPECT_EQ(step(bank), 8);
    EXPECT_FALSE(isVisible("TutorialPannel"));
    play("until TutorialPannel/Tut1/Button 3\nuntil TutorialPannel/Don/Don1 1");
}

TEST_F(BusinessTutorials, AnArrowlessTapOnAUnitMovesNothing) {
    const Member& bar2 = members().at(4);
    TutorialSettings::SetInt("B2", 9);
    enter(bar2);
    EXPECT_EQ(step(bar2), 10) << "step 9 ran again at the entry";
    play("tap GetAwayCar\nwait 0.5\ntap Lift\nwait 0.5");
    EXPECT_EQ(step(bar2), 10);
}

// A stored step outside the short tutorials' table hides what they handle and shows nothing, as a step below 1 does.
TEST_F(BusinessTutorials, AShortTutorialOutsideItsStepsHidesItsControls) {
    TutorialSettings::SetInt("B2", 15);
    enter(members().at(4));
    EXPECT_EQ(TutorialSettings::GetInt("B2"), 15);
    EXPECT_FALSE(isVisible("Floor -1/Manager"));
    EXPECT_FALSE(isVisible("TutorialPannel"));
}

// Mended: the exchange's level step, as a return to the business runs it, used to leave the car hidden, and the cash
// for the fifth level could never leave the station.
TEST_F(BusinessTutorials, TheExchangeWaitingForTheFifthLevelKeepsItsCar) {
    const Member& exchange = members().at(5);
    TutorialSettings::SetInt("D2", 10);
    enter(exchange);
    EXPECT_TRUE(isVisible("GetAwayCar"));
    EXPECT_TRUE(isVisible("TutArrow4"));
    EXPECT_EQ(step(exchange), 10);
}

// Mended: with the bar's tutorial past its panel, the watcher of its last step used to switch the panel's missing
// parts.
TEST_F(BusinessTutorials, TheBarPastItsPanelStillHandsOverToThePrestigeLessons) {
    const Member& bar = members().at(0);
    TutorialSettings::SetInt("B1", 20);
    enter(bar, 0);
    EXPECT_FALSE(engine::findObject("TutorialPanel")) << "not loaded above step 18";

    GameManager::setCashMoney(Location::Location1, 2.33e22);
    wait(0.2);
    EXPECT_EQ(step(bar), 20) << "only above that cash";

    GameManager::getSceneInfo(firstSceneId, true)->PrestigeCounter = 1;
    GameManager::setCashMoney(Location::Location1, 3e22);
    wait(0.2);
    EXPECT_EQ(step(bar), 20) << "not once the first business was started over";

    GameManager::getSceneInfo(firstSceneId, true)->PrestigeCounter = 0;
    wait(0.2);
    EXPECT_EQ(step(bar), 21);
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeAvailable"), 1);
    expectEveryControl();
}

TEST_F(BusinessTutorials, TheBarDoneWithItsStepsLeavesTheBusinessAlone) {
    TutorialSettings::SetInt("B1", 19);
    enter(members().at(0));
    EXPECT_FALSE(engine::findObject("TutorialPanel"));
    EXPECT_EQ(TutorialSettings::GetInt("B1"), 19);
    expectEveryControl();
}

} // namespace
} // namespace game
