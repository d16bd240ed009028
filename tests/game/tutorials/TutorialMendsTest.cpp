#include "../fightmodes/FightModesTest.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/gear/chests/ChestManager.h"
#include "game/tutorials/firstcity/Tutorial.h"

namespace game {
namespace {

/// A new player in the first business, past the first start.
class FirstChapterTasks : public support::GameTest {
protected:
    FirstChapterTasks() { loadXml(R"(<Include template="foundation/BaseScene"/>)"); }

    static int step() { return TutorialSettings::GetInt(firstSceneId); }

    void openTaskAt(int savedStep) {
        TutorialSettings::SetInt(firstSceneId, savedStep);
        open("Scene_A1");
        play(R"(wait 0.5
                tap Task01
                until MissionInfoPanel 5)");
    }
};

// A task reopened once the shop's gift is due would pay the gift early, and again later.
TEST_F(FirstChapterTasks, ATaskOpensTheTutorialsNextStepOnlyBeforeTheShopsGift) {
    openTaskAt(28);
    EXPECT_EQ(step(), 29);

    openTaskAt(Tutorial::ShopTutorialStep);
    EXPECT_EQ(step(), Tutorial::ShopTutorialStep);
}

using QuarterGifts = FightModesTest;

// The chest and the revolver screens delete their own keys once the gift is used, which must not bring it back.
TEST_F(QuarterGifts, EachGiftComesOnceEvenAfterItsScreenForgotIt) {
    open("Scene_A1");
    ASSERT_EQ(ChestManager::woodenchests, 1) << "the fourth chapter's chest";
    SaveLoadManager::Save(true);
    platform::preferences().deleteKey("ChestTut");
    open("Scene_A1");
    EXPECT_EQ(ChestManager::woodenchests, 1);

    reachChapter(9);
    const int tickets = ShopItemsManager::revolverTickets;
    open("Scene_A1");
    EXPECT_EQ(ShopItemsManager::revolverTickets, tickets + 1);
    SaveLoadManager::Save(true);
    platform::preferences().deleteKey("RouletteTut");
    restart();
    open("Scene_A1");
    wait(0.5);
    EXPECT_EQ(ShopItemsManager::revolverTickets, tickets + 1);
}

} // namespace
} // namespace game
