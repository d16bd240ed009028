/*
 * Offers the current chapter's fight and starts it. Opening the panel compares the chapter's
 * points with its number of quests, and shows either the enemy with the fight button or the text
 * about unfinished tasks. A tap on the button writes the fight's settings to static fields and
 * then loads the fight scene.
 */
#include "game/progression/map/UnlockLocationPanelController.h"

#include "game/fight/FightManager.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/progression/map/EnemyStrength.h"
#include "game/progression/map/MapProgress.h"
#include "game/progression/map/TerritoryView.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"
#include "game/story/panel/ChapterSteps.h"

namespace game {

namespace {

// Reports the fights of chapters 1 to 4 and no others: chapter 2 sends "Tutorial46" with "7",
// chapter 5 sends nothing.
void reportEarlyFight(int chapterCounter) {
    static const std::map<int, std::pair<std::string_view, std::string_view>> events{
        {1, {"Tutorial36", "13"}}, {2, {"Tutorial46", "7"}}, {3, {"Tutorial53", "7"}}, {4, {"Tutorial56", "7"}}};
    if (!events.contains(chapterCounter)) return;
    const auto [name, value] = events.at(chapterCounter);
    AttributionStart::sendEvent(name, "", value);
}

} // namespace

ENGINE_COMPONENT(UnlockLocationPanelController);

void UnlockLocationPanelController::openUnlockDialogPanel(std::string_view sceneId) {
    object().setActive(true);
    BattleMapPanelController::battleMapPanelOpen = true;
    get<ChapterSteps>("ProgressBarPanel").SetProgressBar();
    get<TerritoryView>("Territory/View").show(sceneId, false);

    // Whether a chapter is left is asked first, so with none left no enemy is looked up for the
    // counter. With 3 points of 5 quests the fight is not due, with 5 it is.
    const bool isDue = StoryQuestManager::hasChapterLeft() &&
                       StoryQuestManager::chapterPoints >= StoryQuestManager::getQuestsInChapter();
    showEnemyStrength(object(),
                      isDue ? FightLevelManager::GetEnemyCaposOfChapter(StoryQuestManager::chapterCounter) : LineUp{});
    child("FightPanel").setActive(isDue);
    child("HpPanel").setActive(isDue);
    child("FinishQuestText").setActive(!isDue);
    get<engine::Button>("FightButton").setInteractable(isDue);
    onTap(this, "FightButton", &onFightSceneButtonClicked);
}

void UnlockLocationPanelController::onFightSceneButtonClicked() {
    fightStarted = true;
    FightManager::prestigeNumber = 0;
    // Taken from the chapter and not from the business on show, so the two may differ. All these
    // fields are set before the scene is loaded.
    FightManager::sceneId = MapProgress::getSceneIdForChapter(StoryQuestManager::chapterCounter);
    StoryQuestPanelController::storyFight = true;
    reportEarlyFight(StoryQuestManager::chapterCounter);
    SceneChangeManager::LoadScene("FightSystemScene");
}

} // namespace game
