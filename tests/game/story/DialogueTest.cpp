/*
 * Plays the story dialogues in their real scene and compares what is shown with the story data.
 * One pass through the campaign's counters finds the episodes that fall due. The helpers then set
 * the chapter and story counter for one of them, load the scene on top of what is open and read
 * the same episode as the expected text. The counters are static and the scene takes its episode
 * from them, so they have to be set before it opens. Later tests hand the player and the reader
 * made-up steps and files instead.
 */
#include "StoryTest.h"
#include "engine/graphics/Stage.h"
#include "engine/scenefile/Assets.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/dialogue/StoryCharacter.h"
#include "game/story/dialogue/StorySceneController.h"
#include "game/story/dialogue/StorySequence.h"
#include "game/story/dialogue/StorySpeechBubble.h"
#include "game/story/dialogue/StoryTransformer.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

#include <set>

namespace game {
namespace {

using enum CHARACTERS;
using enum POSITION;

class Dialogue : public StoryTest {
protected:
    // The chapter counts from zero. The story counter is the value after the task was collected,
    // which is what the scene needs to find the episode again.
    struct Episode {
        int chapter;
        int storyCounter;
        int number;
    };

    /// Found by collecting every task of the campaign.
    static std::vector<Episode> episodesThatFallDue() {
        std::vector<Episode> episodes;
        for (const auto& [chapter, tasks] : StoryQuest::chapterDictionary) {
            beginChapter(chapter);
            while (!Quests::AllQuestsInChapterFulfilled()) {
                // Asked before the counters move, while the episode number is read after they have
                // moved. In any other order the number would belong to a different task.
                const bool isDue = Quests::needToLoadStoryScene();
                Quests::progressChapterPoints();
                Quests::progressStoryCounter();
                if (isDue) episodes.push_back({chapter, Quests::storyCounter, Quests::getStoryEpisodeToLoad()});
            }
        }
        return episodes;
    }

    static void openEpisode(int chapter, int storyCounter) {
        // The scene is loaded as an addition, so it needs a base beneath it. Later calls in the
        // same test find that base still open and keep it.
        if (engine::scenes().count() == 0) loadXml(R"(<Include template="foundation/BaseScene"/>)");
        Quests::chapterCounter = chapter;
        Quests::storyCounter = storyCounter;
        StoryQuestPanelController::waitingForStorySceneToLoad = true;
        open("StorySequence", engine::LoadMode::Added);
        wait(1.1);
    }

    static StorySceneController& player() { return *engine::findAny<StorySceneController>(); }
    static engine::Text& bubbleText() { return engine::findAny<StorySpeechBubble>()->get<engine::Text>("Body/Text"); }
    // The player's name is passed in because the reader writes it into the text. Without it the
    // expected line would differ from the one in the bubble.
    static std::vector<StoryDialogue> stepsOf(int chapter, int episode) {
        return StoryTransformer::getStoryDialogue(chapter, episode, Location::Location1, nickName());
    }
    static std::string nickName() { return PlayerProfileController::getNickName(); }
};

TEST_F(Dialogue, EveryEpisodePlaysToItsEndAndEachLineFitsItsBubble) {
    // Bubbles are narrowest on the tallest screen.
    windowSize = "1080x2340";
    restart();
    const std::vector<Episode> episodes = episodesThatFallDue();
    // A fixed number, because an episode that dropped out of the walk would otherwise go unnoticed
    // while the rest still played.
    EXPECT_EQ(episodes.size(), 93);

    std::set<std::string> lines;
    for (const auto& [chapter, storyCounter, number] : episodes) {
        SCOPED_TRACE(testing::Message() << "episode " << chapter + 1 << "." << number);
        const std::vector<StoryDialogue> steps = stepsOf(chapter, number);
        EXPECT_GE(steps.size(), 5);

        openEpisode(chapter, storyCounter);
        for (const StoryDialogue& step : steps) {
            // Stops the test at the first mismatch, since after one wrong step the following
            // comparisons would be out of step as well.
            ASSERT_EQ(bubbleText().text(), step.textSpoken);
            EXPECT_FALSE(bubbleText().overflows()) << step.textSpoken;
            EXPECT_EQ(player().currentSequence->characters.size(), step.characters.size()) << step.textSpoken;
            // The set lives outside the episode loop, so a line repeated in a later episode is
            // caught too. It also gives the total for the last check.
            EXPECT_TRUE(lines.insert(step.textSpoken).second) << "said twice: " << step.textSpoken;
            // The wait is needed because a tap within a second of the last is ignored. The tap on
            // the last step closes the scene.
            play("tap FullscreenButton\nwait 1");
        }
        ASSERT_FALSE(engine::scenes().isLoaded("StorySequence"));
    }
    const std::string file = engine::readTableText("StoryContent/NewYorkStory.csv");
    // The file has a header and no newline at its end, so newlines equal lines of dialogue: a
    // header and three rows hold three newlines.
    EXPECT_EQ(lines.size(), std::ranges::count(file, '\n')) << "some lines belong to no episode";
}

TEST_F(Dialogue, ATapWithinASecondOfTheLastIsIgnored) {
    openEpisode(0, 11);
    play("tap FullscreenButton\nwait 0.7\ntap FullscreenButton\nwait 1");
    // Steps count from zero, so index 1 means that one of the two taps got through.
    EXPECT_EQ(bubbleText().text(), stepsOf(0, 1).at(1).textSpoken);

    // The back handler is called directly and must leave the line where it is.
    player().OnBackButtonClicked();
    wait(1);
    EXPECT_EQ(bubbleText().text(), stepsOf(0, 1).at(1).textSpoken);
}

TEST_F(Dialogue, TheThirdSkipInARowEndsTheDialoguesAndEachCountsOnce) {
    for (int skip = 1; skip <= 3; ++skip) {
        // Checked at the start of every round, so two skips in a row are shown not to be enough.
        EXPECT_FALSE(Quests::permanentSkippingStory);
        openEpisode(3, skip + 1);
        // Leaves twice, by the button and 0.3 seconds later by back, while the scene is still
        // closing. Together they must count as one skip.
        play("tap StoryGuiCanvas/ExitButton\nwait 0.3\nback\nwait 1");
        EXPECT_EQ(Quests::amountOfStorySequencesSkipped, skip);
        EXPECT_EQ(Quests::storySequenceCounter, skip + 1);
        EXPECT_FALSE(StoryQuestPanelController::waitingForStorySceneToLoad);
    }
    EXPECT_TRUE(Quests::permanentSkippingStory);
}

TEST_F(Dialogue, AnEpisodeWithNoLinesClosesAsWatched) {
    // Skips one dialogue first, so that the zero at the end shows the empty episode resetting the
    // row of skips. Without it the counter might never have moved.
    openEpisode(3, 2);
    play("back\nwait 1");
    openEpisode(40, 1);
    EXPECT_FALSE(engine::scenes().isLoaded("StorySequence"));
    EXPECT_EQ(Quests::amountOfStorySequencesSkipped, 0);
}

TEST_F(Dialogue, CoversTheIconsThatFlyInTheBusiness) {
    openBusiness();
    // Answers the place in the drawing order of the first visible graphic whose path holds the
    // text, or -1 if there is none. A higher place is drawn later and so lies on top.
    const auto drawnAt = [](std::string_view path) {
        const std::vector<engine::VisibleGraphic> graphics = engine::stage().visibleGraphics();
        const auto found = std::ranges::find_if(graphics, [&](const engine::VisibleGraphic& shown) {
            return engine::contains(shown.graphic->object().path(), path);
        });
        return found == graphics.end() ? -1 : std::distance(graphics.begin(), found);
    };
    auto& cash = engine::getObject("CurrencyPanel/CASH");
    cash.get<AnimateRewardsScript>().AnimateReward(5, engine::getObject("QuestTopPanel"));
    wait(0.3);
    EXPECT_GT(drawnAt("CoinLayer/"), drawnAt("Canvas/Game_UI")) << "the icons fly over the business";

    openEpisode(0, 11);
    cash.get<AnimateRewardsScript>().AnimateReward(5, engine::getObject("QuestTopPanel"));
    wait(0.3);
    // With no icon on stage drawnAt gives -1, which would pass the next comparison without proving
    // anything.
    ASSERT_GE(drawnAt("CoinLayer/"), 0);
    EXPECT_LT(drawnAt("CoinLayer/"), drawnAt("StoryGuiCanvas/Curtain"));
}

TEST_F(Dialogue, FiguresStayMoveAndAreReplaced) {
    openEpisode(0, 11);
    // Plays one step spoken by Lazlo and lists the cast as figure and place, in the order the
    // sequence holds them.
    const auto castAfter = [](std::vector<CharacterData> characters) {
        player().SetStep({"Well?", Lazlo, std::move(characters), STORYSET::Bar});
        wait(1);
        std::vector<std::string> cast;
        for (const auto& figure : player().currentSequence->characters)
            cast.push_back(engine::enumName(figure->characterType()) + " " + figure->object().parent()->name());
        return engine::join(cast, ", ");
    };
    EXPECT_EQ(castAfter({{LeftFront, Smoky}}), "Smoky LeftFront");
    EXPECT_FALSE(isVisible("Body/Tail")) << "the speaker is not on stage";
    // The step names Lazlo alone, yet Smoky stays, because a figure leaves when its place is taken
    // and not when a step omits it.
    EXPECT_EQ(castAfter({{RightFront, Lazlo}}), "Smoky LeftFront, Lazlo RightFront");
    EXPECT_TRUE(isVisible("Body/Tail"));
    // Smoky is named at a new place, so he moves there and goes to the end of the list instead of
    // appearing twice.
    EXPECT_EQ(castAfter({{MiddleBack, Smoky}}), "Lazlo RightFront, Smoky MiddleBack");
    EXPECT_EQ(castAfter({{RightFront, Renzo}}), "Smoky MiddleBack, Renzo RightFront");
}

TEST_F(Dialogue, TheReaderTakesOneEpisodeAndRefusesABrokenFile) {
    // After the set come pairs of figure and pose, one for each place. The third pair is
    // RightFront and the fourth LeftBack, and null leaves a place empty. The carriage return at
    // the end must not disturb the last field.
    const std::string line = "\n2;3;\"Hi, players\";Smoky;Bar;null;;null;;Renzo;Sad;Smoky;Happy;null;;null;\r";
    const std::string file = "2;3;a header" + line + "\n2;4;not read";

    // Chapter 1 finds the rows that begin with 2, as the file counts from one. The header is
    // passed over although it bears the same numbers.
    const std::vector<StoryDialogue> steps = StoryTransformer::readEpisode(file, 1, 3, "Ann");
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0].textSpoken, "\"Hi, Anns\"");
    EXPECT_EQ(steps[0].characters, (std::vector<CharacterData>{{RightFront, Renzo, POSES::Sad, true},
                                                               {LeftBack, Smoky, POSES::Happy, false}}));

    // A newline at the end leaves an empty last row, which is refused. Episode 4 has too few
    // fields, which matters once that episode is asked for. Pose names must match in case.
    EXPECT_THROW(StoryTransformer::readEpisode(file + "\n", 1, 3, "Ann"), std::runtime_error);
    EXPECT_THROW(StoryTransformer::readEpisode(file, 1, 4, "Ann"), std::runtime_error);
    EXPECT_THROW(StoryTransformer::readEpisode(engine::replaceAll(file, "Sad", "sad"), 1, 3, "Ann"),
                 std::runtime_error);
    EXPECT_NO_THROW(StoryTransformer::testFullStory(Location::Location1, "Test"));
}

} // namespace
} // namespace game
