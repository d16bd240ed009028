/*
 * Plays territory fights from the city map and checks how each win recolours the map's hexagons. A
 * test sets the player's progress first, reads the hexagons before or after a fight, and returns
 * to the map by a full scene switch, so the colours it compares come from a map opened after the
 * win. Fights are started by tapping a business, won in the fight scene, and collected, which
 * leads into the business's own scene.
 */
#include "FightModesTest.h"

#include "game/fightmodes/battlemap/BattleMapPrefabController.h"
#include "game/fightmodes/battlemap/HexagonPrefabController.h"

namespace game {
namespace {

class BattleMap : public FightModesTest {
protected:
    BattleMap() { platform::preferences().setString("dataPrivacy", "checked"); }

    void openBattleMap() {
        goTo("MapScene");
        tap({"CityTypeButton"});
        wait(1);
    }

    // Hexagon numbers count from 1 while child takes an index from 0, so number 5 reads child(4).
    static HexagonState stateOf(const std::string& sceneId, int number) {
        const auto map = BattleMapPrefabController::ofCity(locationOf(sceneId));
        return map->child("Locations/" + sceneId + "/Hexagons")
            .child(number - 1)
            .get<HexagonPrefabController>()
            .state();
    }

    void winAndGoOnTo(const std::string& scene) {
        arriveIn("FightSystemScene");
        fightUntil("TerritoryWonPanel");
        tap({"TerritoryWonPanel/CollectButton"});
        arriveIn(scene);
    }
};

TEST_F(BattleMap, ChapterFightTurnsItsHexagonGreenAndOpensTheBusiness) {
    reachChapter(4, true);
    openBattleMap();
    EXPECT_EQ(stateOf("B1", 5), HexagonState::red);
    tap({"CityView/B1"});
    tap({"UnlockLocationPanel/FightButton"});
    winAndGoOnTo("Scene_B1");

    openBattleMap();
    EXPECT_EQ(stateOf("B1", 5), HexagonState::green);
    EXPECT_EQ(stateOf("B1", 6), HexagonState::yellow);
    EXPECT_EQ(stateOf("D1", 1), HexagonState::red);
}

TEST_F(BattleMap, PrestigeFightTurnsItsHexagonGreen) {
    setLevels(100);
    openBattleMap();
    tap({"CityView/A1"});
    // The first tap opens a panel over the city. Back must close that alone and leave the map's
    // locations showing, or the same business could not be tapped again.
    play("back\nwait 0.6");
    EXPECT_TRUE(isVisible("Locations/B1"));
    tap({"CityView/A1", "PrestigePanel/FightButton"});
    winAndGoOnTo("Scene_A1");

    openBattleMap();
    EXPECT_EQ(stateOf("A1", 2), HexagonState::green);
    EXPECT_EQ(stateOf("A1", 3), HexagonState::yellow);
}

} // namespace
} // namespace game
