/*
 * Checks the daily heist from its table of fights to the shop where its points are spent. The
 * heist's progress lives in static fields of HeistManager, which the tests set directly and then
 * reload by reopening the hub, with the clock moved in between to bring on another day. Shop slots
 * are numbered from 1 on screen but from 0 in buyShopItem.
 */
#include "FightModesTest.h"

#include "engine/base/CsvTable.h"
#include "engine/graphics/Canvas.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fightmodes/bullets/InstantBulletsManager.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistShop.h"
#include "game/gear/chests/ChestManager.h"
#include "game/idle/boosts/BoostManager.h"
#include "game/idle/managers/SuperManagerController.h"

namespace game {
namespace {

class DailyHeist : public FightModesTest {
protected:
    DailyHeist() {
        setLevels(100);
        reachChapter(8);
        openHub();
    }

    // The heist's card lies further down the hub's list, so the list is scrolled before the tap.
    void openHeist() {
        scrollHubDown();
        tap({"Content/HeistPanel/FightButton"});
    }

    void openShop() {
        openHeist();
        tap({"HeistShopButton"});
    }
};

// Each pair gives the plain fighters, then the bosses. One boss stands in the middle of five, two
// stand on either side of it, and three take the middle and both ends.
TEST(HeistTable, BossesTakeTheMiddleThenTheFlanksThenTheEnds) {
    const std::pair<std::string, std::string> lineUps[] = {
        {"4,1", "eeBee"}, {"3,2", "eBeBe"}, {"2,3", "BeBeB"}, {"3,0", "eee"}};
    for (const auto& [counts, expected] : lineUps) {
        std::string table = "header\n";
        // The loader is asked for a whole heist, so every point gets a row, although only the
        // first is looked at.
        for (int point = 0; point < Heist::pointCount; ++point)
            table += counts + ",10,1,20,2,50.5\n";
        const HeistPoint point = Heist::LoadHeistFightsFromCsv(engine::CsvTable(table, "test")).at(0).heistPoints.at(0);

        std::string shown;
        for (const EnemyCapo& enemy : point.enemyCapos)
            shown += enemy.isBoss ? 'B' : 'e';
        EXPECT_EQ(shown, expected);
        // The row holds 50.5, and the fraction is dropped.
        EXPECT_EQ(point.heistPoints, 50);
    }
}

TEST_F(DailyHeist, IsFoughtToItsLastPointAndGrowsOvernight) {
    openHeist();
    for (int point = 1; point <= Heist::pointCount; ++point) {
        ASSERT_EQ(textAt("BottomBar/StageText"), std::to_string(point));
        tap({"BottomBar/FightButton", "StartFightPanel/Content/FightButton"});
        fightUntil("VictoryPanel");
        tap({"VictoryPanel/CollectButton"});
    }
    // With the last point won there is nothing left to fight, so the button must not open the
    // start panel.
    tap({"BottomBar/FightButton"});
    EXPECT_FALSE(isVisible("StartFightPanel"));
    play("back\nuntil-gone HeistPathPrefab 1");

    reopenHub();
    EXPECT_TRUE(HeistManager::currentHeistFinished);
    // One day later the finished heist gives way to the next stage. The points of the current
    // heist start again at 0, while the 1000 earned stay to be spent.
    play("clock +86400");
    reopenHub();
    EXPECT_EQ(HeistManager::totalHeistStage, 1);
    EXPECT_EQ(HeistManager::currentHeistPoints, 0);
    EXPECT_EQ(HeistManager::totalHeistPoints, 1000);
}

TEST_F(DailyHeist, EveryPointOfTheRoadIsInViewClearOfTheSides) {
    openHeist();
    const engine::Rect screen = engine::screenRectOf(engine::getObject("HeistPathPrefab(Clone)"));
    for (const auto& point : engine::getObject("HeistPathPrefab(Clone)/Map/Points").children()) {
        const engine::Rect disc = engine::screenRectOf(*point);
        // Half a disc of town beside the outermost ones.
        const float room = (disc.max.x - disc.min.x) / 2;
        EXPECT_GE(disc.min.x - screen.min.x, room) << point->name();
        EXPECT_GE(screen.max.x - disc.max.x, room) << point->name();
    }
}

TEST_F(DailyHeist, UnfinishedOneBeginsAnewOnAnotherDayButNotForAClockSetBack) {
    // The clock goes ten days on, two back and three on, which ends one day after the day the
    // heist was saved on. Only that last step passes the saved day, so only it may clear the 7
    // points. The stage stays at 0, because the heist was not finished.
    play("clock +864000");
    reopenHub();
    HeistManager::currentHeistPoints = 7;
    HeistManager::saveHeist();
    play("clock -172800");
    reopenHub();
    EXPECT_EQ(HeistManager::currentHeistPoints, 7);

    play("clock +259200");
    reopenHub();
    EXPECT_EQ(HeistManager::currentHeistPoints, 0);
    EXPECT_EQ(HeistManager::totalHeistStage, 0);
}

TEST_F(DailyHeist, ShopSellsASlotOnceAndSavesItsGoodsAtOnce) {
    HeistManager::totalHeistPoints = 700;
    openShop();
    tap({"HeistShopItem[5]", "OkButton"});
    EXPECT_TRUE(isVisible("NotNoughHeistCashPanel"));
    // The first CloseButton clears the refusal. Slot 13 then costs 350 of the 700, and a second
    // tap on it must not even ask for confirmation.
    tap({"CloseButton", "HeistShopItem[13]", "OkButton", "CloseButton", "HeistShopItem[13]"});
    EXPECT_FALSE(isVisible("ConfirmPanel"));
    // The same slot as HeistShopItem[13], tried without the panel: the refusal must also hold in
    // the shop itself.
    EXPECT_FALSE(HeistShop::buyShopItem(12));

    // With no switch and no quit, so nothing else has saved.
    open("FightSystemScene");
    EXPECT_EQ(HeistManager::totalHeistPoints, 350);
    EXPECT_EQ(InstantBulletsManager::availableItemsList.size(), 1U);
}

TEST_F(DailyHeist, AnItemThatThePointsDoNotReachLooksGreyAndItsTapSaysSo) {
    const auto& items = HeistShop::items();
    const auto dear = std::ranges::find(items, 10'000, &HeistShopItem::cost);
    ASSERT_NE(dear, items.end());
    const std::string tile = fmt::format("HeistShopItem[{}]", dear - items.begin() + 1);
    // The item is sold only from its own stage on, so the stage is set to match before the shop
    // opens.
    HeistManager::totalHeistStage = dear->fromStage;
    HeistManager::totalHeistPoints = 9'850;
    openShop();
    EXPECT_TRUE(looksGrey(tile));

    // Points won while the shop is open colour the price at once.
    HeistManager::addHeistPoints(150);
    wait(0.1);
    EXPECT_FALSE(looksGrey(tile));
    HeistManager::addHeistPoints(-1);
    wait(0.1);
    EXPECT_TRUE(looksGrey(tile));

    // A grey tile still opens the confirmation, whose own button is grey too and leads to the
    // message.
    tap({tile});
    EXPECT_TRUE(looksGrey("OkButton"));
    tap({"OkButton"});
    EXPECT_TRUE(isVisible("NotNoughHeistCashPanel"));
}

TEST_F(DailyHeist, EveryItemCanBeBoughtInTheLastHeistButNoManagerTwice) {
    HeistManager::totalHeistPoints = 1e6;
    // Refused for its stage, not for its price: the points would cover it, but this is still the
    // first heist.
    EXPECT_FALSE(HeistShop::buyShopItem(1));

    HeistManager::totalHeistStage = 4;
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_TRUE(HeistShop::buyShopItem(slot)) << slot;
    EXPECT_EQ(ChestManager::legendarychests, 1);
    EXPECT_EQ(BoostManager::getInstance().availableBoostsList.size(), 4U);

    // A new heist puts the slots on sale again. Slot 19 can be bought once more, while slot 17
    // stays refused because its manager is already owned.
    HeistManager::startNewHeist();
    EXPECT_FALSE(HeistShop::buyShopItem(17));
    EXPECT_TRUE(HeistShop::buyShopItem(19));
    EXPECT_FALSE(SuperManagerController::findOwned("Tino Tuner")->isEventManager);
}

} // namespace
} // namespace game
