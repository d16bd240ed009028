/*
 * Fights a gang for the third floor of a business, by hand in the fight scene or automatically on
 * the spot, and checks the number of open floors afterwards. The fixture opens two floors first,
 * so a win shows as 3 and a defeat as 2.
 */
#include "FightModesTest.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fightmodes/floors/AutoFight.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/FloorController.h"

namespace game {
namespace {

/// In the first business, before the third floor, which a gang holds.
class FloorFight : public FightModesTest {
protected:
    FloorFight() {
        open("Scene_A1");
        while (openFloors() < 2) {
            IdleManager::current()->floorStack().UnlockFloor();
            wait(4);
        }
        play("wheel 540 1200 -4\nwait 1");
    }

    static int openFloors() { return IdleManager::current()->floorStack().getNumUnlockedFloors(); }

    void sendSquad(double health, double firepower) {
        CapoManager::capoHP = health;
        CapoManager::capoFirePower = firepower;
        tap({"UnlockWithFightButton", "AutoFightButton"});
    }
};

TEST_F(FloorFight, WonByHandOpensTheFloorAlsoByTheBackKey) {
    tap({"UnlockWithFightButton"});
    EXPECT_FALSE(isVisible("AutoFightButton"));
    tap({"ButtonsPanel/FightButton"});
    arriveIn("FightSystemScene");
    fightUntil("FloorClaimedVictoryPanel");
    play("back");
    arriveIn("Scene_A1");
    EXPECT_EQ(openFloors(), 3);

    // The hub must show its menu again: a floor fight still requested would start instead.
    openHub();
    EXPECT_TRUE(isVisible("BulletGainPanel"));
}

TEST_F(FloorFight, AutomaticOneCostsNothingWhenLostAndOpensTheFloorWhenWon) {
    sendSquad(1, 1);
    // Back is pressed while the fight runs, and the result must still appear.
    play("back\nuntil DefeatPanel\nwait 0.4");
    tap({"DefeatPanel/CloseButton"});
    EXPECT_EQ(openFloors(), 2);

    sendSquad(1e9, 1e9);
    play("until VictoryPanel\nwait 0.4");
    tap({"VictoryPanel/CloseButton"});
    wait(4);
    EXPECT_EQ(openFloors(), 3);
    EXPECT_FALSE(isVisible("FloorFightConfirmPanel"));
}

// The gang falls from 90 by 30 a round to 60, 30 and 0, the squad from 100 by 40 to 60, 20 and
// below zero. Both are down after round three, and an empty gang alone does not make a win.
TEST(AutoFights, FallingTogetherIsADefeat) {
    AutoFight fight{.squad = {100, 30}, .gang = {90, 40}};
    int rounds = 0;
    for (; !fight.isOver(); ++rounds)
        fight.EndRound();
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(fight.gang.health, 0.0);
    EXPECT_FALSE(fight.isWon());
}

} // namespace
} // namespace game
