#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/units/IdleBase.h"
#include "game/minigames/MiniGamePersistency.h"
#include "game/minigames/gallery/Entry.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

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

// The bar writes a checkpoint's price out only when the checkpoint changes, also after the last one.
TEST_F(GalleryOffer, TheBarShowsTheCheckpointThatTheCityStandsAt) {
    int& state = MiniGamePersistency::GetInstance().newYorkMiniGameState;
    const int past = static_cast<int>(MiniGameInitiator::cashCheckPointsToReachForMiniGame().size());
    for (const int checkpoint : {1, past, 1, 2}) {
        state = checkpoint;
        frames(1);
        const std::string shown = at("City/OfferPanel/AmountText").get<engine::Text>().text();
        EXPECT_EQ(shown,
                  checkpoint == past ? "Max reached" : MiniGameInitiator::checkpointTarget(checkpoint).ToString());
    }
}

// Miami keeps no city state, so each reading logs its error: the bar reads it once a frame, and takes New York's.
TEST_F(GalleryOffer, ACityWithoutAStateReadsItOnceAFrame) {
    GameManager::setActiveSceneId("A5");
    MiniGamePersistency::GetInstance().newYorkMiniGameState = 1;
    int errors = 0;
    engine::log::setListener([&errors](engine::log::Level, std::string_view line) {
        if (line.find("Didnt found location = Location5") != std::string_view::npos) ++errors;
    });
    frames(3);
    engine::log::setListener({});

    EXPECT_EQ(errors, 3);
    const IdleNumber target =
        MiniGameInitiator::cashCheckPointsToReachForMiniGame()[1] * IdleBase::getStartValueCostsFactorForScene("A5");
    EXPECT_EQ(at("City/OfferPanel/AmountText").get<engine::Text>().text(), target.ToString());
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

/// The same offer on the map: a badge on one business of the player's city while the window is open.
class GalleryOfferOnTheMap : public support::GameTest {
protected:
    void SetUp() override {
        platform::preferences().setString("dataPrivacy", "checked");
        open("MapScene");
        GameManager::setActiveSceneId("D3");
        MiniGamePersistency::GetInstance().newYorkMiniGameState = 1;
        EventTrackingBase::session.timePlayingSinceNewSession = 800;
        wait(0.5);
    }

    /// The badges that show, by their place in the map's list: five a city, in the order of the businesses.
    static std::vector<int> shownBadges() {
        std::vector<int> shown;
        int index = 0;
        for (const auto& [city, number] :
             {std::pair{"NewYork", 1}, {"Chicago", 2}, {"Hollywood", 3}, {"LasVegas", 4}}) {
            for (const char letter : std::string_view("ABDEF")) {
                const std::string path = fmt::format("MapCanvas/CityView/{}{}/GalleryOffer", letter, number);
                if (engine::getObject(city).child(path).isActiveSelf()) shown.push_back(index);
                ++index;
            }
        }
        return shown;
    }
};

TEST_F(GalleryOfferOnTheMap, ShowsOneBadgeOfTheCityWhileTheOfferLastsAndHidesThemAllAfter) {
    EXPECT_THAT(shownBadges(), testing::IsEmpty());

    EventTrackingBase::session.timePlayingSinceNewSession = 901;
    wait(0.2);
    const std::vector<int> shown = shownBadges();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown.front(), testing::AllOf(testing::Ge(10), testing::Le(14)));
    EXPECT_EQ(MiniGamePersistency::GetInstance().indexOfMapIcon, shown.front());

    // Coming back to the map within the minute shows the same badge again.
    open("MapScene");
    wait(0.2);
    EXPECT_EQ(shownBadges(), shown);

    wait(61);
    EXPECT_THAT(shownBadges(), testing::IsEmpty());
    EXPECT_EQ(MiniGamePersistency::GetInstance().indexOfMapIcon, -1);
}

} // namespace
} // namespace game
