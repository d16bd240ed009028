/*
 * Covers three side paths of the story: a save of an old version, the closing film, and the note
 * that leads to the quest list.
 */
#include "StoryTest.h"
#include "game/foundation/saves/GameSaveData.h"
#include "platform/video/VideoPlayer.h"

namespace game {
namespace {

using StoryExtras = StoryTest;

TEST_F(StoryExtras, AnOutdatedSaveCanOnlyBeStartedOver) {
    beginChapter(6);
    GameSaveData outdated;
    outdated.savedVersion = "1.0";
    // Written after beginChapter, whose first start would empty the save folder.
    SaveLoadManager::SaveToJSon(FileType::Game, outdated);
    openBusiness();

    play("tap DaCapoAlFine/Button\nuntil-scene LogoScene");
    // Reading the files again shows that the reset from 6 to 0 was saved, not just made in memory.
    Quests::loadJsons();
    EXPECT_EQ(Quests::chapterCounter, 0);
}

TEST_F(StoryExtras, TheClosingFilmPlaysOnceItsHostAnswers) {
    loadXml(R"(<StreamVideo name="Film"/>)");
    wait(1);
    EXPECT_TRUE(platform::videoPlayer().address().ends_with("/videos/the_end.mp4"));
    EXPECT_TRUE(platform::videoPlayer().isPlaying());
    wait(6);
    EXPECT_FALSE(platform::videoPlayer().isPlaying());
}

TEST_F(StoryExtras, TheBriefNoteOpensTheQuestListAndGoesByItself) {
    loadXml(R"(<Canvas name="Canvas">
                 <Button name="Note" size="400 200" onClick="QuestCompletedPanelController.LoadQuestScene">
                   <QuestCompletedPanelController/>
                 </Button>
               </Canvas>)");
    play("wait 1\ntap Note\nuntil-scene QuestScene\nwait 1.1");
    EXPECT_FALSE(engine::findObject("Note"));
}

} // namespace
} // namespace game
