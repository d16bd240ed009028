/*
 * Opens the developer panel over a business or map scene, taps its buttons with scripted input,
 * and reads the game's static state, its save file or the screen to see what changed. The fixture
 * fixes the order: the panel is asked for, the scene opens, and some frames pass before a test
 * touches anything. Within one test a tap works on what the earlier ones left, so their order
 * matters. The tests about saving load the file or restart the game, so that memory alone cannot
 * satisfy them.
 */
#include "engine/graphics/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "game/capos/collection/CapoManager.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/panels/DevPanelController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/IdleManager.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "platform/files/Preferences.h"
#include "support/GameTest.h"

#include <cmath>
#include <fmt/format.h>
#include <functional>

namespace game {
namespace {

class DevPanel : public support::GameTest {
protected:
    void openOverBusiness() { openOver("Scene_A1"); }

    void openOverMap() {
        // Until the privacy notice is accepted, the map shows it over everything.
        platform::preferences().setString("dataPrivacy", "checked");
        openOver("MapScene");
    }

    // The panel is requested before the scene opens, and the thirty frames give both time to come
    // up. A test may call this again to start over once a button has led to another scene.
    void openOver(std::string_view scene) {
        DevTools::openOverGame(*DevTools::find("DevPanel"));
        open(scene);
        frames(30);
    }

    // Looked up by name on each call, because a test may open the panel more than once. An
    // openOver call must come first.
    static DevPanelController& panel() { return engine::getComponent<DevPanelController>("DevPanel"); }

    /// Scrolls the panel's list to the button, as a finger would, and taps it.
    void tapAction(const std::string& button) {
        const std::string path = "DevPanel/Actions/Viewport/Content/" + button;
        engine::getComponent<engine::ScrollView>("DevPanel/Actions").scrollTo(engine::getObject(path));
        play("wait 0.1\ntap " + path + "\nwait 0.4");
    }
};

TEST_F(DevPanel, OpensFromItsNameOverTheBusiness) {
    openOverBusiness();
    EXPECT_TRUE(isVisible("DevPanel/Actions"));
    play("tap DevPanel/ExitButton\nwait 1");
    EXPECT_FALSE(isVisible("DevPanel"));
}

TEST_F(DevPanel, TheResolutionIsClampedButTheTheoryIsNot) {
    openOverBusiness();
    const float height = engine::screen().height();
    const float fullScale = engine::screen().renderScale();
    // 0.05 lies below the lower bound, so the scale applied is 0.1 of the full one, and the
    // panel's text names 0.1 as well. The theoretical line still uses the unclamped 0.05: 54 is
    // 1080 * 0.05, and a height of 1920 would give 96.
    panel().SetResolution(0.05F);
    EXPECT_FLOAT_EQ(engine::screen().renderScale(), 0.1F * fullScale);
    EXPECT_NE(textAt("Resolution/Text").find("RenderScale: 0.1\n"), std::string::npos);
    EXPECT_NE(
        textAt("Resolution/Text").find(fmt::format("Theoretical Resolution: {} x 54", std::trunc(height * 0.05F))),
        std::string::npos)
        << textAt("Resolution/Text");
    // Above the upper bound the factor ends at 1, so 1.5 gives back the full scale and not one and
    // a half times it.
    panel().SetResolution(1.5F);
    EXPECT_FLOAT_EQ(engine::screen().renderScale(), fullScale);
}

TEST_F(DevPanel, EachButtonDoesWhatItSays) {
    openOverBusiness();
    // Gives the DeleteVezazJson button a file to remove; its check would otherwise hold before the
    // tap.
    SaveFiles::SaveJSon(FileType::VezazFamily, "{}");
    const auto cash = [](Location city) { return GameManager::getCashMoney(city).getValue(); };
    const Capo& firstCapo = *CapoManager::GetAllCapoList().front();

    // In the panel's order, but for those that load another scene; each check sees what its button left.
    const std::vector<std::pair<std::string, std::function<bool()>>> actions{
        {"getCurrency", [&] { return cash(Location::EventLocation) == 2e140 && GameManager::getBossMoney() == 1e9; }},
        {"GetCurrencyMidGame", [&] { return cash(Location::Location2) == 4e42 && cash(Location::Location3) == 0; }},
        {"GetCurrencyLateGame", [&] { return cash(Location::Location4) == 4e46 && BulletManager::bullets >= 1e19; }},
        {"resetCurrency",
         [&] {
             // The bullets were at least 1e19 one step earlier, so zero here is the button's
             // doing, and addBullets can then expect exactly 2e11.
             return cash(Location::Location1) == 0 && GameManager::getDiamonds() == 0 && BulletManager::bullets == 0;
         }},
        {"addBossMoney", [] { return GameManager::getBossMoney() == 2e9; }},
        {"addBullets", [] { return BulletManager::bullets == 2e11; }},
        {"addCash", [&] { return cash(Location::Location5) == 2e140 && cash(Location::EventLocation) == 0; }},
        {"DeleteVezazJson", [] { return !SaveFiles::JsonOrEncryptedFileExists(FileType::VezazFamily); }},
        {"addAllCapos", [] { return CapoManager::GetNotOwnedCapos().empty(); }},
        {"maxAllCapos", [&] { return firstCapo.level == firstCapo.GetCapoMaxLevel(firstCapo.getCapoMaxStarLevel()); }},
        {"doubleBullets", [] { return ShopItemsManager::doubleBullets && ShopItemsManager::doubleOfflineBullets; }},
        {"removeAds", [] { return ShopItemsManager::removeads; }},
        {"removeBarriers", [] { return TutorialSettings::GetInt("BoughtRemoveBarriers") == 1; }},
        {"RemoveBlockades", [] { return ShopItemsManager::blockadeRemover; }},
        {"doubleProduction", [] { return GameManager::allTimeCashBoost && GameManager::allTimeIdleCashBoost; }},
        {"toggleFastForward", [] { return engine::clock().timeScale() == 4; }},
        {"toggleFastForward", [] { return engine::clock().timeScale() == 1; }},
        {"unlockChicago", [] { return GameManager::isSceneAvailable("A2"); }},
        {"unlockHollyWood", [] { return GameManager::isSceneAvailable("A3"); }},
        {"unlockLasVegas", [] { return GameManager::isSceneAvailable("A4"); }},
        {"unlockMiami", [] { return GameManager::isSceneAvailable("A5"); }},
        {"ResetSafes", [] { return ShopItemsManager::goldenSafes == 0 && ShopItemsManager::mysteriousSafes == 0; }},
        {"disableAllUI", [] { return MoneyTag::hidden && !isVisible("LeftButtonPanel") && !isVisible("Top"); }},
        {"closeScene", [] { return !isVisible("DevPanel"); }},
    };
    ShopItemsManager::goldenSafes = 3;
    // Both preconditions are asserted: with no file to delete or no capo left to add, the checks
    // of those two buttons would pass without the buttons doing anything.
    ASSERT_TRUE(SaveFiles::JsonOrEncryptedFileExists(FileType::VezazFamily));
    ASSERT_FALSE(CapoManager::GetNotOwnedCapos().empty());
    // A check runs right after its own tap, before the next button can change the state. That is
    // why toggleFastForward can stand twice, expecting 4 and then 1, and why closeScene is last:
    // it takes away the panel the other taps need.
    for (const auto& [button, holds] : actions) {
        tapAction(button);
        EXPECT_TRUE(holds()) << button;
    }
}

TEST_F(DevPanel, TheButtonsThatLoadAnotherSceneLeaveItsStateBehind) {
    openOverBusiness();
    tapAction("MaxOutScene");
    play("until-scene Scene_A1\nwait 2");
    EXPECT_EQ(IdleManager::current()->HellIdles.back().idleLevel, 799);
    EXPECT_TRUE(IdleManager::current()->HellIdles.back().unlocked);

    openOverBusiness();
    const int chapter = StoryQuestManager::chapterCounter;
    tapAction("finishCurrentChapter");
    play("wait 2");
    EXPECT_EQ(StoryQuestManager::chapterCounter, chapter + 1);

    openOverBusiness();
    tapAction("skipTutorialAndCreatePlayer");
    play("wait 2");
    EXPECT_EQ(TutorialSettings::GetInt("A1"), 46);
    EXPECT_EQ(CapoManager::getPlayerCapo()->capoClass, Capo::CapoClass::Fighter);
}

TEST_F(DevPanel, UnlockingEverythingOpensEveryBusinessAndTheLastChapter) {
    openOverBusiness();
    tapAction("unlockAllChaptersAndLocations");
    EXPECT_EQ(StoryQuestManager::chapterCounter, 70);
    for (const std::string& sceneId : DevPanelController::sceneIds()) {
        // Asserted and not just expected, because the next line dereferences the scene's info.
        ASSERT_TRUE(GameManager::isSceneAvailable(sceneId)) << sceneId;
        EXPECT_EQ(GameManager::getSceneInfo(sceneId)->PrestigeCounter, 5) << sceneId;
    }
    EXPECT_EQ(DevPanelController::sceneIds().size(), 25U);
    frames(30);
    EXPECT_TRUE(GameManager::isSceneAvailable("F5")) << "and so it stays";
}

/// Outside a business the game's regular save writes nothing, and the unlocks must still reach the file.
TEST_F(DevPanel, WhatTheUnlocksOpenOnTheMapIsSavedForTheNextRun) {
    // When ASSERT_NE fails it leaves just this lambda, not the test; it keeps a null info from
    // being dereferenced. The label tells which of the two calls failed.
    const auto expectAllUnlocked = [](const std::string& when) {
        EXPECT_EQ(StoryQuestManager::chapterCounter, 70) << when;
        for (const std::string& sceneId : DevPanelController::sceneIds()) {
            const SceneInfo* info = GameManager::getSceneInfo(sceneId);
            ASSERT_NE(info, nullptr) << sceneId << " " << when;
            EXPECT_EQ(info->PrestigeCounter, 5) << sceneId << " " << when;
        }
    };
    openOverMap();
    tapAction("unlockLasVegas");
    // Read from the file while the map is still open, so it shows what was written without a
    // business being loaded. A4 must be in it; A5, which was not unlocked, must not, which rules
    // out a save that simply lists each scene.
    const auto saved = SaveFiles::LoadFromJSon<GameSaveData>(FileType::Game);
    ASSERT_TRUE(saved);
    const auto isSaved = [&saved](std::string_view sceneId) {
        return std::ranges::find(saved->savedSceneInfos, sceneId, &SceneInfo::SceneId) != saved->savedSceneInfos.end();
    };
    EXPECT_TRUE(isSaved("A4")) << "before the game quits";
    EXPECT_FALSE(isSaved("A5"));

    openOverMap();
    tapAction("unlockAllChaptersAndLocations");
    play("until-scene Scene_A1\nwait 1");
    expectAllUnlocked("in the business it loads");
    restart();
    open("MapScene");
    expectAllUnlocked("after a restart");
}

TEST_F(DevPanel, TheNextChapterFromTheMapKeepsWhatThePanelGaveAndReopensTheBusiness) {
    openOverMap();
    tapAction("addBossMoney");
    // Taken before the chapter button, so the last comparison measures one step across both the
    // scene load and the restart.
    const int chapter = StoryQuestManager::chapterCounter;
    tapAction("finishCurrentChapter");
    play("until-scene Scene_A1\nwait 1");
    EXPECT_EQ(GameManager::getBossMoney(), 2e9) << "in the business it loads";
    restart();
    open("MapScene");
    EXPECT_EQ(GameManager::getBossMoney(), 2e9) << "after a restart";
    EXPECT_EQ(StoryQuestManager::chapterCounter, chapter + 1);
    EXPECT_TRUE(GameManager::productionSceneOpen) << "so that the next start opens the business";
}

} // namespace
} // namespace game
