/*
 * Plays the four-city map as a player would, with taps, and checks what it sells: the next
 * business, the next city and the skill tree. Most tests first set the state behind the screen,
 * above all which businesses are owned and how much cash is held, then open the scene, tap objects
 * by path and read the result from the screen or from GameManager. The tests for names and for the
 * tutorial's button work on the map's components directly, and the one for small panels builds its
 * own canvas.
 */
#include "ProgressionTest.h"
#include "game/idle/IdleManager.h"
#include "game/progression/daily/DailyRewardPanelController.h"
#include "game/progression/fourcities/BusinessButtons.h"
#include "game/progression/fourcities/MapController.h"
#include "game/progression/fourcities/MapShowNotShow.h"
#include "game/progression/skills/SkillTreeManager.h"

namespace game {
namespace {

class FourCityMap : public ProgressionTest {
protected:
    static void holdCash(double amount) { GameManager::setCashMoney(Location::Location1, amount); }
};

TEST_F(FourCityMap, SellsOnlyTheNextBusinessAndOnlyForItsPrice) {
    goTo("FourCityMap");
    tap({"Map/D1"});
    // D1 is not next in line, so its tap offers no purchase. B1 is, and with too little cash it
    // says so.
    EXPECT_FALSE(isVisible("UnlockButton"));
    play("until-gone Dialog 302");
    tap({"Map/B1"});
    EXPECT_TRUE(isVisible("TEXT_not_enough_money"));
    play("back\nwait 0.5");

    holdCash(IdleManager::getSceneUnlockCosts("B1"));
    tap({"Map/B1", "UnlockButton"});
    arriveIn("Scene_B1");
    EXPECT_LT(GameManager::getCashMoney(Location::Location1), 1000);
}

TEST_F(FourCityMap, SellsTheNextCityOnceTheLastIsComplete) {
    ownBusinesses({"B1"});
    holdCash(IdleManager::getLocationUnlockCosts(Location::Location2));
    goTo("FourCityMap");
    tap({"ShowChicago"});
    EXPECT_EQ(MapShowNotShow::getLocationShown(), Location::Location2);
    tap({"LocationLock"});
    EXPECT_FALSE(GameManager::isSceneAvailable("A2"));
    // The price of the city was already held at the first tap, so D1 is all that the refusal
    // lacked.
    ownBusinesses({"D1"});
    tap({"LocationLock"});
    arriveIn("Scene_A2");
}

TEST_F(FourCityMap, NamesABusinessAsItsButtonDoes) {
    goTo("FourCityMap");
    const auto& map = engine::getComponent<MapController>("Cities");
    engine::getObject("Cities").child("Location1/Map/B1").get<engine::Text>("Name").setText("Speakeasy");
    EXPECT_EQ(map.getSceneIdAndNameString("B1", " - "), "B1 - Speakeasy");
    EXPECT_EQ(map.getSceneName("E1"), "(no name given for sceneId E1)");
}

TEST_F(FourCityMap, ATutorialsButtonPretendsToSellAnEarlierBusinessUntilTheFakingStops) {
    ownBusinesses({"B1"});
    goTo("FourCityMap");
    const engine::Object& map = engine::getObject("Cities");
    engine::Object& button = map.child("Location1/Map/D1");
    // The child's text is the id of the business to imitate: D1's button then shows B1's price
    // until the faking stops.
    button.createChild("fake_unlock_number").add<engine::Text>().setText("B1");

    BusinessButtons buttons;
    buttons.refresh(map);
    EXPECT_EQ(button.get<engine::Text>("unlock_number").text(), shortAmount(IdleManager::getSceneUnlockCosts("B1")));
    buttons.stopFaking(map);
    EXPECT_EQ(buttons.offerOf(button), "D1");
}

TEST_F(FourCityMap, SmallPanelsShowAndHideThemselves) {
    loadXml(R"xml(
        <Canvas name="Extras" order="500">
          <Achievments AchievementPanel="Hint"/>
          <DailyRewardGlow/>
          <Text name="Hint" text="Hint" active="false"><SkillTextPanelController/></Text>
          <Panel name="Notice" controller="kit/panelDestroy" exit="">
            <UnlockInformationController/>
            <Button name="Open" style="primary"
                    onClick="Achievments.openAchievementPanel; Hint:SkillTextPanelController.openSkillText;
                             UnlockInformationController.exitButtonClicked"/>
          </Panel>
        </Canvas>)xml");
    wait(0.5);
    tap({"Notice/Open"});
    // Hint lies outside Notice, so it stays visible when the last action of the same tap closes
    // Notice.
    EXPECT_TRUE(isVisible("Extras/Hint"));
    EXPECT_FALSE(isVisible("Extras/Notice"));
    play("until-gone Extras/Hint 2");
    EXPECT_TRUE(engine::getComponent<DailyRewardGlow>("Extras").startGlow);
}

TEST_F(FourCityMap, SellsTheSkillTree) {
    goTo("FourCityMap");
    tap({"Bottom/SkilltreeButton", "UnlockSkilltreePanel", "UnlockButton"});
    EXPECT_TRUE(isVisible("unlockNotAvailableYetPanel"));
    holdCash(SkillTreeManager::getUnlockCosts());
    // The button has to be back on screen before it can be tapped a second time.
    play("until UnlockButton 4");
    tap({"UnlockButton"});
    EXPECT_TRUE(isOpen("SkillTree"));
    EXPECT_EQ(GameManager::getCashMoney(Location::Location1), 0);
}

} // namespace
} // namespace game
