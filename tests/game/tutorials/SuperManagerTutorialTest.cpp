/*
 * Checks the arrows that teach the player to assign a super manager to the lift.
 * GameManager::eventState carries the lesson: each test sets it to the introducing state, opening
 * the lift's super manager tab moves it to the hiring state, and assigning one moves it a step
 * further. The fixture prepares the chapter and the owned super manager before Scene_A1 opens.
 */
#include "game/tutorials/features/SuperManagerTutorial.h"
#include "../fightmodes/FightModesTest.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/managers/SuperManagerController.h"

namespace game {
namespace {

class SuperManagerLesson : public FightModesTest {
protected:
    explicit SuperManagerLesson(bool ownsOne = true) {
        reachChapter(12);
        if (ownsOne) SuperManagerController::addNewSuperManager(SuperManagerObject::named("Paddy Patrick"));
        goTo("Scene_A1");
    }

    // Hides the base's tap, so the call below must be qualified: a plain tap({path}) would turn
    // the braces into a string and call itself without end.
    void tap(const std::string& path) { FightModesTest::tap({path}); }
};

class SuperManagerLessonWithoutOne : public SuperManagerLesson {
protected:
    // The test framework builds fixtures without arguments, so the case with no super manager
    // needs its own class.
    SuperManagerLessonWithoutOne() : SuperManagerLesson(false) {}
};

TEST_F(SuperManagerLesson, TheArrowsLeadToTheTabAndToTheFirstSuperManagerOfTheLift) {
    GameManager::eventState = SuperManagerTutorial::eventStateForIntroducingSuperManagerPanel;
    tap("ElevatorManager");
    play("until ManagerBoosts/SuperManager/BouncingArrowDownImage 3");
    EXPECT_FALSE(isVisible("ScrollView/Viewport/BouncingArrowDownImage"));

    tap("ManagerBoosts/SuperManager");
    EXPECT_EQ(GameManager::eventState, SuperManagerTutorial::eventStateForHiringSuperManager);
    // The arrow moves on with the state: it leaves the tab's button and appears in the list, one
    // place at a time.
    play("until ScrollView/Viewport/BouncingArrowDownImage 3");
    EXPECT_FALSE(isVisible("ManagerBoosts/SuperManager/BouncingArrowDownImage"));

    tap("AssignButton");
    EXPECT_EQ(GameManager::eventState, SuperManagerTutorial::eventStateForHiringSuperManager + 1);
    EXPECT_FALSE(isVisible("ScrollView/Viewport/BouncingArrowDownImage"));
}

TEST_F(SuperManagerLesson, AnotherUnitsPanelShowsNoArrowAndMovesNothing) {
    GameManager::eventState = SuperManagerTutorial::eventStateForIntroducingSuperManagerPanel;
    tap("BaseManager");
    tap("ManagerBoosts/SuperManager");
    // Gives an arrow time to appear, so that its absence means more than a check made too early.
    play("wait 1.5");
    EXPECT_FALSE(isVisible("BouncingArrowDownImage"));
    EXPECT_EQ(GameManager::eventState, SuperManagerTutorial::eventStateForIntroducingSuperManagerPanel);
}

// Nothing to point at in an empty list: the arrow waits there until a super manager is listed.
TEST_F(SuperManagerLessonWithoutOne, AnEmptyListShowsNoArrowUntilOneIsThere) {
    GameManager::eventState = SuperManagerTutorial::eventStateForIntroducingSuperManagerPanel;
    tap("ElevatorManager");
    tap("ManagerBoosts/SuperManager");
    play("wait 1.5");
    // Opening the tab counts even with an empty list; just the arrow is held back.
    EXPECT_EQ(GameManager::eventState, SuperManagerTutorial::eventStateForHiringSuperManager);
    EXPECT_FALSE(isVisible("ScrollView/Viewport/BouncingArrowDownImage"));
    tap("RecruitManagerPanel/TitlePanel/ExitButton");

    SuperManagerController::addNewSuperManager(SuperManagerObject::named("Paddy Patrick"));
    // The state is still the hiring one, so opening the panel again is enough to bring the arrow.
    tap("ElevatorManager");
    tap("ManagerBoosts/SuperManager");
    play("until ScrollView/Viewport/BouncingArrowDownImage 3");
}

} // namespace
} // namespace game
