/*
 * Walks through the fight hub, a squad fight, the heist, its shop and several panels, and takes a
 * picture at each stop. Nothing is asserted about the pictures; they are for looking at, once on a
 * short screen and once on a tall one. The stops depend on each other, since each starts from the
 * scene, money and progress that the earlier ones left.
 */
#include "FightModesTest.h"

#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/fightmodes/floors/FloorFightConfirmPanelController.h"
#include "game/fightmodes/heist/HeistManager.h"
namespace game {
struct Look : FightModesTest {
    void all(std::string size) {
        // Counting from 10 keeps the numbers at two digits, so the files sort in the order they
        // were taken: 1440_10.png, 1440_11.png and so on.
        int n = 10;
        auto shot = [&] { play(fmt::format("shot /tmp/fightmodes/s/{}_{}.png", size, n++)); };
        auto show = [&](const char* t) {
            auto& o = engine::instantiate(t, engine::getObject("GUIOverlayCanvas"));
            wait(0.6);
            shot();
            // Each panel is removed again, or it would still be in the picture of the next one.
            o.destroy();
            wait(0.1);
        };
        for (auto c : {"Nico Pistachio", "Joe Shaft", "Rocco Valtieri"})
            own(c);
        setLevels(40);
        reachChapter(4, true);
        reachLadderLevel(15);
        // The size is set before the restart so that the game comes up in a window of that size.
        windowSize = "1080x" + size;
        restart();
        play("clock +1500");
        open("FightSystemScene");
        wait(2);
        shot();
        scrollHubDown();
        shot();
        reachChapter(8);
        open("FightSystemScene");
        wait(2);
        tap({"BulletGainPanel/CollectButton"});
        shot();
        play("back\nwait 0.5");
        GameManager::setCashMoney(Location::Location1, 20000);
        tap({"ExchangeButton"});
        shot();
        play("back\nwait 0.5");
        // Gives the bullets panel an entry to show.
        InstantBulletsManager::addItemToList({"30m Instant Bullets", 2, 1800});
        tap({"BulletsButton"});
        shot();
        play("back\nwait 0.5");
        tap({"FightPanel/FightButton"});
        shot();
        tap({"StartFightPanel/Content/FightButton", "SquadCard[1]/Button", "SquadCard[2]/Button", "SquadCard[3]/Button",
             "SquadCard[4]/Button", "SquadCard[5]/Button"});
        shot();
        tap({"StartButton"});
        wait(2);
        shot();
        play("until VictoryLoopPanel 100\nwait 1");
        shot();
        tap({"VictoryLoopPanel/CollectButton"});
        HeistManager::currentHeistPoints = 17;
        HeistManager::totalHeistPoints = 900;
        scrollHubDown();
        shot();
        tap({"Content/HeistPanel/FightButton"});
        wait(3);
        shot();
        tap({"HeistShopButton"});
        shot();
        tap({"HeistShopItem[1]"});
        shot();
        tap({"OkButton"});
        shot();
        open("FightSystemScene");
        wait(1);
        for (auto t : {"fightmodes/InfoPanel", "OffersUnlocked", "NotEnoughBulletsPanel", "FloorClaimedVictoryPanel"})
            show(t);
        // Set before the panel is made, as show() offers no chance to pass it anything.
        FightManager::sceneId = "B1";
        show("TerritoryWonPanel");
        CapoManager::UpdateSavedCapoHPAndFirePower();
        // This panel needs Init before its picture, so it cannot go through show(). It also has to
        // stay open for the tap on its button.
        auto& o = engine::instantiate("FloorFightConfirmPanel", engine::getObject("GUIOverlayCanvas"));
        o.get<FloorFightConfirmPanelController>().Init(-9);
        wait(0.6);
        shot();
        tap({"AutoFightButton"});
        wait(2);
        shot();
    }
};
TEST_F(Look, Short) {
    all("1440");
}
TEST_F(Look, Tall) {
    all("2340");
}
} // namespace game
