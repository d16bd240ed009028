#include "engine/graphics/Screen.h"

#include <fmt/format.h>

#include "game/devtools/DevTools.h"
#include "game/devtools/panels/DevPanelController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/idle/flow/MoneyTag.h"
#include "game/shop/ShopItemsManager.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"
#include <cmath>

namespace game {
namespace {

class DevPanel : public support::GameTest {
protected:
    void openOverBusiness() {
        DevTools::openOverGame(*DevTools::find("DevPanel"));
        open("Scene_A1");
        frames(30);
    }

    static DevPanelController& panel() { return engine::getComponent<DevPanelController>("DevPanel"); }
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
    panel().SetResolution(0.05F);
    EXPECT_FLOAT_EQ(engine::screen().renderScale(), 0.1F * fullScale);
    EXPECT_NE(textAt("Resolution/Text").find("RenderScale: 0.1\n"), std::string::npos);
    EXPECT_NE(
        textAt("Resolution/Text").find(fmt::format("Theoretical Resolution: {} x 54", std::trunc(height * 0.05F))),
        std::string::npos)
        << textAt("Resolution/Text");
    panel().SetResolution(1.5F);
    EXPECT_FLOAT_EQ(engine::screen().renderScale(), fullScale);
}

TEST_F(DevPanel, EachActionDoesWhatItSays) {
    openOverBusiness();
    GameManager::setBossMoney(3000);
    play("tap DevPanel/Actions/Viewport/Content/addBossMoney\nwait 0.3");
    EXPECT_EQ(GameManager::getBossMoney(), 2000000000);

    DevPanelController::toggleFastForward();
    EXPECT_EQ(engine::clock().timeScale(), 4);
    DevPanelController::toggleFastForward();
    EXPECT_EQ(engine::clock().timeScale(), 1);

    DevPanelController::removeBarriers();
    EXPECT_EQ(TutorialSettings::GetInt("BoughtRemoveBarriers"), 1);
    EXPECT_TRUE(ShopItemsManager::blockadeRemover);

    DevPanelController::resetCurrency();
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    EXPECT_EQ(GameManager::getDiamonds(), 0);
    DevPanelController::getCurrency();
    EXPECT_EQ(GameManager::getCashMoney(Location::EventLocation).getValue(), 2e140);
    EXPECT_EQ(GameManager::getDiamonds(), 2000000);

    DevPanelController::disableAllUI();
    EXPECT_TRUE(MoneyTag::hidden);
    EXPECT_FALSE(isVisible("LeftButtonPanel"));
}

TEST_F(DevPanel, UnlockingEverythingOpensEveryBusinessAndTheLastChapter) {
    openOverBusiness();
    DevPanelController::unlockAllChaptersAndLocations();
    EXPECT_EQ(StoryQuestManager::chapterCounter, 70);
    for (const std::string& sceneId : DevPanelController::sceneIds()) {
        ASSERT_TRUE(GameManager::isSceneAvailable(sceneId)) << sceneId;
        EXPECT_EQ(GameManager::getSceneInfo(sceneId)->PrestigeCounter, 5) << sceneId;
    }
    EXPECT_EQ(DevPanelController::sceneIds().size(), 25U);
    frames(30);
    EXPECT_TRUE(GameManager::isSceneAvailable("F5")) << "and so it stays";
}

} // namespace
} // namespace game
