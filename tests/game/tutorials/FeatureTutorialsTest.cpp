/*
 * Plays the tutorial of the event business from its first page to the step where the guidance
 * ends. followUntilDone acts as the player: it looks at the screen, answers the lead it finds and
 * looks again until the step is reached. The tests start it from a new game and from the stored
 * steps in between, and a last one covers the offer of the first prestige.
 */
#include "../fightmodes/FightModesTest.h"
#include "game/idle/IdleManager.h"
#include "game/tutorials/features/EventTutorial.h"

namespace game {
namespace {

class FeatureTutorials : public FightModesTest {};

class EventBusiness : public FeatureTutorials {
protected:
    static constexpr int lastGuidedStep = 17;

    static int step() { return TutorialSettings::GetInt("Event"); }

    void openEvent() {
        goTo("Scene_Event");
        wait(0.5);
    }

    /// What the player sees and taps, in the order the tutorial shows them.
    void followUntilDone() {
        // Pairs of what shows and what to tap. A page is answered by its own button, an arrow by
        // the unit it points at. The first visible pair wins.
        std::vector<std::pair<std::string, std::string>> leads{
            {"Tut1/Button", "Tut1/Button"},          {"Tut2/Button", "Tut2/Button"},
            {"Tut3/Button", "Tut3/Button"},          {"Tut5/Button", "Tut5/Button"},
            {"Tut4/Button", "Tut4/Button"},          {"EventArrow1", "Sky/GetAwayCar"},
            {"EventArrow2", "Elevator/Lift"},        {"EventArrow3", "Floor -1/Worker"},
            {"EventArrow4", "Floor -1/LevelButton"},
        };
        for (int page = 1; page <= 6; ++page)
            leads.emplace_back("Intro" + std::to_string(page) + "/Button", "Intro" + std::to_string(page) + "/Button");
        // The limit of 200 looks turns a stalled tutorial into a failed check of the step instead
        // of an endless loop.
        for (int look = 0; look < 200 && step() < lastGuidedStep; ++look) {
            wait(0.5);
            if (isVisible("WellDone")) {
                // The player levels the floor in its panel meanwhile.
                play("back\nwait 0.5");
                // Levels count from 0 here, so 4 is the fifth level.
                IdleManager::current()->HellIdles.front().idleLevel = 4;
                continue;
            }
            for (const auto& [lead, control] : leads) {
                if (!isVisible(lead)) continue;
                play("wait 0.3\ntap \"" + control + "\"\nwait 0.3");
                break;
            }
        }
        wait(0.5);
    }
};

TEST_F(EventBusiness, ANewcomerIsLedFromTheTruckToTheWholeBusiness) {
    openEvent();
    EXPECT_TRUE(isVisible("Intro1/Button"));
    EXPECT_FALSE(isVisible("Elevator/Lift/MoneyCollector"));
    EXPECT_FALSE(isVisible("Floor -2"));

    followUntilDone();
    EXPECT_EQ(step(), lastGuidedStep);
    EXPECT_TRUE(isVisible("Elevator/Lift/MoneyCollector"));
    EXPECT_TRUE(isVisible("Floor -1/Worker/Body"));
    EXPECT_TRUE(isVisible("Floor -2"));
    EXPECT_FALSE(isVisible("TutorialPanel"));
}

TEST_F(EventBusiness, EachEntryMovesAStalledStepOn) {
    for (int saved = 2; saved < lastGuidedStep; ++saved) {
        SCOPED_TRACE(saved);
        TutorialSettings::SetInt("Event", saved);
        TutorialSettings::Save();
        restart();
        openEvent();
        // Step 2 must be at 3 or later after the entry, but 15 may still be waiting there.
        EXPECT_GE(step(), saved == 15 ? 15 : saved + 1);
        followUntilDone();
        EXPECT_EQ(step(), lastGuidedStep);
    }
}

// The last steps are only reached where the step was written: the way to the first prestige waits for its cash.
TEST_F(EventBusiness, ThePrestigeOfTheFirstBusinessIsOfferedOnceTheCashAllowsIt) {
    TutorialSettings::SetInt("Event", 20);
    openEvent();
    EXPECT_EQ(step(), 20);
    GameManager::addCashMoney(3e22);
    wait(0.2);
    EXPECT_EQ(step(), EventTutorial::finished);
    EXPECT_EQ(TutorialSettings::GetInt("PrestigeAvailable"), 1);
}

} // namespace
} // namespace game
