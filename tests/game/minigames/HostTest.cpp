#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "game/foundation/Foundation.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

/// The host of the lucky spin and of the gallery's story, as each game's first words show him.
class Host : public support::GameTest {
protected:
    /// A new game on a screen of that size, past the question of privacy.
    void startOn(const char* size) {
        windowSize = size;
        restart();
        platform::preferences().setString("dataPrivacy", "checked");
    }

    /// The lucky spin over the map as a player first visits it, the only visit on which he speaks.
    void openTheLuckySpinsFirstWordsOn(const char* size) {
        startOn(size);
        open("MapScene");
        wait(0.5);
        platform::preferences().deleteKey("AlreadyRechedRevolverScene");
        SceneChangeManager::LoadSceneAdditive("RevolverScene");
        play("until InformationPanel/IntroPanel/SpeakingBubbleImagePanel\nwait 1");
    }

    /// His picture is a bust, cut straight at the waist. The cut must lie on the bottom edge of a ground of his window
    /// drawn behind him, as a man stands in a window frame, and the button below must leave him whole.
    static void expectStandsOnHisGround(std::string_view windowPath, std::string_view hostPath,
                                        std::string_view buttonPath) {
        const engine::Object& host = engine::getObject(hostPath);
        const engine::Rect bust = engine::screenRectOf(host);
        const engine::Rect button = engine::screenRectOf(engine::getObject(buttonPath));
        EXPECT_FALSE(bust.overlaps(button))
            << fmt::format("the button reaches {} units over him", button.max.y - bust.min.y);

        std::vector<std::string> grounds;
        bool standsOnOne = false;
        for (const auto& image : engine::getObject(windowPath).findAllInChildren<engine::Image>()) {
            const engine::Rect ground = engine::screenRectOf(image->object());
            if (&image->object() == &host || ground.min.x > bust.min.x || ground.max.x < bust.max.x ||
                ground.max.y < bust.max.y)
                continue;
            standsOnOne = standsOnOne || std::abs(ground.min.y - bust.min.y) <= 1;
            grounds.push_back(fmt::format("{} at {}", image->object().name(), ground.min.y));
        }
        EXPECT_TRUE(standsOnOne) << fmt::format("his cut lies at {}, the grounds around him end at {}", bust.min.y,
                                                fmt::join(grounds, ", "));
    }
};

TEST_F(Host, OfTheLuckySpinStandsOnHisStageAboveTheButtonOnEveryScreen) {
    for (const char* size : {"1080x1440", "1080x2340"}) {
        SCOPED_TRACE(size);
        openTheLuckySpinsFirstWordsOn(size);
        expectStandsOnHisGround("InformationPanel", "IntroPanel/Host", "IntroPanel/SpeakingBubbleImagePanel");
    }
}

// The next page of his dialog, the rules, stands in the room that his stage took, its lines in the middle of it rather
// than under the head with bare ground down to the button.
TEST_F(Host, TheLuckySpinsRulesStandInTheMiddleOfHisStagesRoom) {
    for (const char* size : {"1080x1440", "1080x2340"}) {
        SCOPED_TRACE(size);
        openTheLuckySpinsFirstWordsOn(size);
        const engine::Rect stage = engine::screenRectOf(engine::getObject("IntroPanel/HostStage"));
        play("tap InformationPanel/IntroPanel/SpeakingBubbleImagePanel\nuntil ExplanationPanel/GotItButton\nwait 1");
        const engine::Rect first = engine::screenRectOf(engine::getObject("ExplanationPanel/Rules/Rule1"));
        const engine::Rect last = engine::screenRectOf(engine::getObject("ExplanationPanel/Rules/Rule4"));
        const float stageMiddle = (stage.min.y + stage.max.y) / 2;
        const float rulesMiddle = (std::min(first.min.y, last.min.y) + std::max(first.max.y, last.max.y)) / 2;
        EXPECT_NEAR(rulesMiddle, stageMiddle, 8) << "the rules' middle against the stage's";
    }
}

TEST_F(Host, OfTheGallerysStoryStandsOnHisStageAboveTheButtonOnEveryScreen) {
    for (const char* size : {"1080x1440", "1080x2340"}) {
        SCOPED_TRACE(size);
        startOn(size);
        open("TestLane");
        GameManager::callStoryMiniGame();
        play("until-scene MiniGame\nuntil StoryStartPanel/StoryPanel/NextButton\nwait 1");
        expectStandsOnHisGround("StoryStartPanel", "StoryPanel/Character", "StoryPanel/NextButton");
    }
}

} // namespace
} // namespace game
