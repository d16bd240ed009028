/*
 * Carries out the steps that the business tests share, mostly as short input scripts handed to
 * play. The constructor leaves a game in the normal business with its lessons finished. Tests then
 * change the static game state directly and enter a business again to see it built from that
 * state.
 */
#include "BusinessTest.h"

#include "game/foundation/saves/TutorialSettings.h"
#include "game/story/StoryQuestManager.h"

namespace game {

BusinessTest::BusinessTest() {
    open(sceneNameOf(normalBusiness));
    TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
    TutorialSettings::Save();
    setChapter(3);
    // The offer that follows a player's first video would lie over the panels.
    platform::preferences().setInt("AdsWatched", 1);
    play("wait 0.5");
}

void BusinessTest::enter(std::string_view sceneId) {
    // Saving first keeps what a test has just changed in the state when the scene is replaced.
    SaveLoadManager::Save();
    open(sceneNameOf(sceneId));
    play("wait 0.5");
}

void BusinessTest::comeBackAfter(double seconds) {
    // Read before the restart, which closes the scene.
    const std::string scene = baseSceneName();
    restart();
    // The clock moves between quitting and opening, so the shift counts as time away.
    engine::clock().shift(engine::TimeSpan::fromSeconds(seconds));
    open(scene);
    play("wait 0.5");
}

void BusinessTest::tap(const std::string& path) {
    play("until \"" + path + "\" 5\ntap \"" + path + "\"\nwait 0.4");
}

void BusinessTest::watchVideo() {
    play("until TitleCard 2\nuntil-gone TitleCard\nwait 0.5");
}

void BusinessTest::unlockFloors(int count) {
    // Floors are numbered from 1, but their states are stored under negative numbers.
    for (int number = 1; number <= count; ++number)
        hub().floorState(-number).unlocked = true;
    enter(GameSceneManager::GetSceneId());
}

void BusinessTest::staffAll() {
    for (const auto& unit : hub().openUnits())
        unit->hireManagerAndReturnIndex(0);
}

void BusinessTest::setChapter(int chapterCounter) {
    StoryQuestManager::chapterCounter = chapterCounter;
    StoryQuestManager::saveQuestsToJson();
}

} // namespace game
