#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/Entry.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// The gallery's offer on a city's panel: a start behind the cash checkpoint, and a window every 15 minutes of play.
class GalleryOffer : public support::GameTest {
protected:
    void SetUp() override {
        GameManager::setActiveSceneId("A1");
        // The gallery is open from its chapter on.
        StoryQuestManager::chapterCounter = 15;
        auto& store = MiniGamePersistency::GetInstance();
        store.isMiniGameStateAdjusted = true;
        loadXml(R"(
            <Canvas name="City">
              <Object name="OfferPanel">
                <MiniGameInitiator buttonAnimator="."/>
                <Animator/>
                <Button name="StartButton" size="200 100"/>
                <Image name="BoostBar_1"/>
                <Text name="AmountText" text=" "/>
                <Text name="CollectText" text=" "/>
                <Image name="CashIcon"/>
                <Text name="StartText" text=" " active="false"/>
              </Object>
              <Object name="Bottom">
                <Object name="MapSymbol">
                  <Image name="MiniGameIcon"/>
                  <Text name="Text" text=" "/>
                  <Image name="TextContentBox"/>
                </Object>
              </Object>
            </Canvas>)");
        frames(2);
    }

    static engine::Object& at(std::string_view path) { return *engine::findObject(path); }
};

TEST_F(GalleryOffer, TheStartOpensOnceTheCityHasEarnedItsCheckpoint) {
    GameManager::setTotalEarnedCashMoney(Location::Location1, 1e8);
    frames(2);
    EXPECT_FLOAT_EQ(at("City/OfferPanel/BoostBar_1").get<engine::Image>().fillAmount(), 0.5f);
    EXPECT_EQ(at("City/OfferPanel/AmountText").get<engine::Text>().text(), IdleNumber(2e8).ToString());
    EXPECT_FALSE(at("City/OfferPanel").child("StartText").isActive());

    GameManager::setTotalEarnedCashMoney(Location::Location1, 3e8);
    frames(2);
    EXPECT_TRUE(at("City/OfferPanel").child("StartText").isActive());
    EXPECT_FALSE(at("City/OfferPanel").child("CollectText").isActive());
}

TEST_F(GalleryOffer, TheTimedOfferOpensAfterFifteenMinutesOfPlayAndLastsAMinute) {
    MiniGamePersistency::GetInstance().newYorkMiniGameState = 1;
    EventTrackingBase::session.timePlayingSinceNewSession = 800;
    frames(2);
    EXPECT_FALSE(MiniGameInitiator::isMiniGameActive);
    EXPECT_TRUE(at("City/Bottom/MapSymbol").child("Text").isActive());

    EventTrackingBase::session.timePlayingSinceNewSession = 901;
    frames(2);
    EXPECT_TRUE(MiniGameInitiator::isMiniGameActive);
    EXPECT_TRUE(at("City/Bottom/MapSymbol").child("MiniGameIcon").isActive());

    wait(61);
    EXPECT_FALSE(MiniGameInitiator::isMiniGameActive);
    EXPECT_FALSE(MiniGamePersistency::GetInstance().isTimeStampSet);
    EXPECT_EQ(MiniGameInitiator::lastTimeInsessionWhenStartedMiniGame,
              EventTrackingBase::session.timePlayingSinceNewSession);
}

} // namespace
} // namespace game
