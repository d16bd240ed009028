#include "engine/base/DateTime.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/state/GameManager.h"
#include "game/social/league/EventInfoController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::DateTime;

class EventIntroduction : public support::GameTest {
protected:
    EventIntroduction() {
        engine::clock().simulate(DateTime(2027, 1, 1, 10, 0, 0, DateTime::Kind::Utc));
        EventInfoController::renewWindow();
        GameManager::getSceneInfo("B1", true);
    }

    /// The business, with the first tutorial done.
    void openBusiness(std::string_view scene) {
        open(scene);
        TutorialSettings::SetInt("A1", TutorialSettings::finishedStep);
        frames(60);
    }
};

TEST_F(EventIntroduction, TheBubbleComesOnceAndLeadsToTheSeasonPass) {
    openBusiness("Scene_B1");
    ASSERT_TRUE(isVisible("CharacterSpeechBubble(Clone)/GoToEventButton"));
    EXPECT_EQ(GameManager::eventIndex, 3);
    play("tap CharacterSpeechBubble(Clone)/FullscreenButton\nwait 0.5");
    EXPECT_EQ(GameManager::eventState, 0) << "only the button leads on";

    play("tap CharacterSpeechBubble(Clone)/GoToEventButton\nwait 1.5");
    EXPECT_EQ(GameManager::eventState, 1);
    EXPECT_TRUE(isVisible("SeasonPassPanel/RewardScrollView"));
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));
}

TEST_F(EventIntroduction, NoBubbleInTheFirstBusinessOrOnAWeekday) {
    GameManager::getSceneInfo("A1", true);
    openBusiness("Scene_A1");
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));

    engine::clock().simulate(DateTime(2027, 1, 5, 10, 0, 0, DateTime::Kind::Utc));
    EventInfoController::renewWindow();
    openBusiness("Scene_B1");
    EXPECT_FALSE(engine::findObject("CharacterSpeechBubble(Clone)"));
}

} // namespace
} // namespace game
