/*
 * Follows the map's tutorial arrows to the fight for Chicago and to the first prestige fight,
 * tapping what they point at and reading the progress saved in TutorialSettings. MapTutorials
 * starts with four businesses owned and shares the walk from the country map into Chicago.
 * PrestigeWay adds levels and the prestige setting, then opens the map. The progress must be set
 * before the map opens, as the arrows shown depend on it.
 */
#include "../progression/ProgressionTest.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/story/panel/ChapterFight.h"
#include "game/tutorials/map/UnlockCityTutorial.h"

namespace game {
namespace {

class MapTutorials : public ProgressionTest {
protected:
    MapTutorials() { ownBusinesses({"B1", "D1", "E1", "F1"}); }

    static int unlockCityStep() { return TutorialSettings::GetInt("UnlockCityTutorial"); }

    void openCountry() {
        // The options come before the scene change, so that MapScene opens on the country.
        MapCameraOptions::SetCameraOptions({.zoomToWorldMap = true, .zoomWithoutCityMap = true});
        goTo("MapScene");
    }

    // Needs MapScene on the country with the first arrow due. Each arrow is awaited before its
    // target is tapped, and the walk ends with A2 tapped in the city view.
    void followArrowsIntoChicago() {
        play(R"(until Chicago/Anchor/GUI/TutArrowParent/Arrow 5
                tap Chicago/Anchor/GUI/Button
                wait 1.3
                until CityTypeButton/TutorialArrow6 5
                tap CityTypeButton
                wait 1
                until Locations/A2/TutArrowParent/Arrow 5
                tap CityView/A2
                wait 1)");
    }
};

TEST_F(MapTutorials, TheStoryLeadsByArrowsToTheFightForChicago) {
    // One chapter too early: the same fight button leads to the map, but no arrow shows and the
    // step stays 0.
    reachChapter(13, true);
    OnStartFightButtonClicked();
    arriveIn("MapScene");
    EXPECT_FALSE(isVisible("Chicago/Anchor/GUI/TutArrowParent"));
    EXPECT_EQ(unlockCityStep(), 0);

    goTo("Scene_A1");
    reachChapter(14, true);
    OnStartFightButtonClicked();
    arriveIn("MapScene");
    followArrowsIntoChicago();
    EXPECT_TRUE(BattleMapPanelController::battleMapPanelOpen);
    EXPECT_EQ(unlockCityStep(), UnlockCityTutorial::finished);
    EXPECT_FALSE(isVisible("Locations/A2/TutArrowParent"));
    tap({"UnlockLocationPanel/FightButton"});
    arriveIn("FightSystemScene");
    EXPECT_EQ(FightManager::sceneId, "A2");
}

TEST_F(MapTutorials, TheWayIntoChicagoStartsOnTheCountryMapAfterARestartAtEachStep) {
    reachChapter(14, true);
    // Covers the steps from 1 up to the one before finished; 0 is where the story test above
    // begins.
    for (int step = 1; step < UnlockCityTutorial::finished; ++step) {
        SCOPED_TRACE(step);
        TutorialSettings::SetInt("UnlockCityTutorial", step);
        // Saved before restart(), so that the restart finds this step.
        TutorialSettings::Save();
        restart();
        openCountry();
        followArrowsIntoChicago();
        EXPECT_EQ(unlockCityStep(), UnlockCityTutorial::finished);
    }
}

class PrestigeWay : public MapTutorials {
protected:
    // Levels and setting are in place before the map opens; 1 means here that the way is still to
    // be shown.
    PrestigeWay() {
        setLevels(100);
        TutorialSettings::SetInt("PrestigeAvailable", 1);
        goTo("MapScene");
    }

    static int leading() { return TutorialSettings::GetInt("PrestigeAvailable"); }
};

TEST_F(PrestigeWay, TheMapsArrowsLeadToTheFirstPrestigeFight) {
    play(R"(until CityTypeButton/PrestigeArrow 5
            wait 0.5
            tap CityTypeButton
            wait 1
            until Locations/A1/PrestigeArrow 5
            tap CityView/A1
            wait 1
            until PrestigePanel/FightButton/TutArrow1 5)");
    // The setting has gone from 1 to 3 by the time the arrow at the fight button shows.
    EXPECT_EQ(leading(), 3);
    EXPECT_FALSE(isVisible("CityTypeButton/PrestigeArrow"));
    tap({"PrestigePanel/FightButton"});
    arriveIn("FightSystemScene");
    EXPECT_TRUE(BattleMapPanelController::prestigeFight);
}

TEST_F(PrestigeWay, TheOverviewOpensTheFirstBusinesssPrestigeStraightAway) {
    play(R"(tap ScenesOverviewButton
            wait 1
            until ScenesOverviewPanel/TutorialArrow1/Arrow 5
            wait 0.5
            tap ScenesOverviewPanel/TutorialArrow1
            wait 1
            until PrestigePanel/FightButton/TutArrow1 5)");
    tap({"PrestigePanel/FightButton"});
    arriveIn("FightSystemScene");
    EXPECT_EQ(FightManager::sceneId, "A1");
    // Leaves the exact value open: by this shorter way it matters only that the setting has moved
    // off 1.
    EXPECT_NE(leading(), 1) << "the way is not shown again";
}

} // namespace
} // namespace game
