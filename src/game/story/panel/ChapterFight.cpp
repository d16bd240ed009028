/*
 * Works out where the current chapter's fight takes place and sends the player to the map for it.
 * ofChapter is a pure calculation from the chapter counter: it picks the city, and either the
 * opening of that city or a business within it. The button handler marks the coming fight as a
 * story fight, stores the target for the map and then changes the scene.
 */
#include "game/story/panel/ChapterFight.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"

#include <algorithm>

namespace game {

namespace {

constexpr int chaptersPerCity = 14;

// An entry covers the chapters after the entry before it, up to and including its own. The table
// must stay sorted by lastChapter, because it is searched by halves.
struct BattleMapPanel {
    int lastChapter;
    std::string_view sceneId;
};

// clang-format off
constexpr auto battleMapPanels = std::to_array<BattleMapPanel>({
                { 4, "B1"}, { 7, "D1"}, {10, "E1"}, {14, "F1"},
    {15, "A2"}, {18, "B2"}, {21, "D2"}, {24, "E2"}, {27, "F2"},
    {28, "A3"}, {32, "B3"}, {35, "D3"}, {38, "E3"}, {41, "F3"},
    {42, "A4"}, {46, "B4"}, {49, "D4"}, {52, "E4"}, {55, "F4"},
    {56, "A5"}, {60, "B5"}, {63, "D5"}, {66, "E5"}, {70, "F5"},
});
// clang-format on

std::string_view getSceneIdForChapter(int chapter) {
    // Finds the first entry that ends at or after the chapter: 5 is past B1's 4, so it gets D1,
    // which runs to 7. A chapter beyond the last entry falls back to B1.
    const auto panel = std::ranges::lower_bound(battleMapPanels, chapter, {}, &BattleMapPanel::lastChapter);
    return panel != battleMapPanels.end() ? panel->sceneId : battleMapPanels.front().sceneId;
}

} // namespace

ChapterFight ChapterFight::ofChapter(int chapterCounter) {
    const auto city = static_cast<std::size_t>(chapterCounter / chaptersPerCity);
    // Chapter 14 gives city 1 with no remainder, so it opens that city; 16 leaves 2 and is a fight
    // inside it, for B2. Chapter 0 also leaves no remainder, but the first city is open from the
    // start. Past the last city nothing opens, and the location stays at the last one.
    const bool opensCity = chapterCounter % chaptersPerCity == 0 && city > 0 && city < cities.size();
    return {.location = cities.at(std::min(city, cities.size() - 1)),
            .unlocksNewCity = opensCity,
            .sceneId = std::string(opensCity ? "" : getSceneIdForChapter(chapterCounter))};
}

void OnStartFightButtonClicked() {
    // The switch would be refused, and the next fight of any kind would count as the chapter's.
    if (StoryQuestPanelController::waitingForStorySceneToLoad) return;
    StoryQuestPanelController::storyFight = true;

    const int chapter = StoryQuestManager::chapterCounter;
    if (chapter == 0) {
        EventTrackingBase::startTutorialEventRequest({TutorialStep::StartFirstChapterFight, std::string(firstSceneId)});
        AttributionStart::sendEvent("Tutorial", "22", "Production13");
    }
    // The first chapter whose fight opens a city.
    if (chapter == chaptersPerCity) TutorialSettings::SetInt("UnlockCityTutorial", 1);

    const ChapterFight fight = ChapterFight::ofChapter(chapter);
    // A fight that opens a city has an empty scene id, so the stored panel is left as it was.
    if (!fight.unlocksNewCity) platform::preferences().setString("BattleMapPanelToOpen", fight.sceneId);
    MapCameraOptions::SetCameraOptions({.zoomToWorldMap = fight.unlocksNewCity,
                                        .zoomWithoutCityMap = fight.unlocksNewCity,
                                        .goToBattleMap = !fight.unlocksNewCity,
                                        .openPrestigePanelOnEnter = !fight.unlocksNewCity,
                                        .optionalTargetLocation = fight.location,
                                        .sceneId = fight.sceneId});
    SceneChangeManager::LoadScene("MapScene");
}

} // namespace game
