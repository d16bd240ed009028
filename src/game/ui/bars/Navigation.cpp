/*
 * Takes the player from one scene to another and does what must happen before the current one is
 * left. The `goTo` functions store the capos' state, report tutorial steps or set the map's
 * camera, then hand over to `loadScene`, which holds the double-click guard. The shop is laid over
 * the open scene instead and so asks the guard itself.
 */
#include "game/ui/bars/Navigation.h"

#include "game/capos/collection/CapoManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/gear/chests/ChestManager.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/map/MapCameraOptions.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"
#include "game/tutorials/quarter/FeatureIntroducerVezazQuarter.h"

namespace game {

namespace navigation {

namespace {

/// The name of the step is also the preference that remembers it.
void reportFirstUse(TutorialStep step) {
    // Renaming an enum value changes the key too, so players who have already reported that step
    // would report it again.
    const std::string key(engine::enumName(step));
    if (platform::preferences().hasKey(key)) return;

    platform::preferences().setInt(key, 1);
    EventTrackingBase::startTutorialEventRequest({step, std::string(firstSceneId)});
}

/// In the second chapter, the task that has sent the player to the fights.
void TrackTutorialProgress() {
    static constexpr std::array steps{
        std::pair{TaskType::UNLOCK_CAPO, TutorialStep::FightSystemClickedToUnlockCapo},
        std::pair{TaskType::WIN_FUN_FIGHTS, TutorialStep::FightSystemClickedToWinFunFights},
        std::pair{TaskType::EARN_BULLETS, TutorialStep::FightSystemClickedToEarnBullets},
        std::pair{TaskType::REACH_BULLET_FIGHT_STAGE, TutorialStep::FightSystemClickedToReachFightStage},
    };
    if (StoryQuestManager::chapterCounter != 1) return;

    // Several of these tasks can be active at once, and then each one's step is reported.
    for (const auto& [task, step] : steps) {
        if (StoryQuestManager::isThisTaskTypeCurrentlyActive(task)) reportFirstUse(step);
    }
}

} // namespace

bool isInFightScene() {
    return baseSceneName() == "FightSystemScene";
}

void loadScene(std::string_view sceneName) {
    if (DoubleClickSuppressor::suppress()) return;
    if (sceneName == "QuarterScene") {
        reportFirstUse(TutorialStep::IntroductionDailyReward);
        // The introducer is looked up in the scene still open, so this must come before the load.
        FeatureIntroducerVezazQuarter::onOpenInScene();
    }
    SceneChangeManager::LoadScene(sceneName);
}

void goToFights() {
    // Runs ahead of the guard, which does no harm: a repeated tap finds the preference set and
    // reports nothing.
    TrackTutorialProgress();
    loadScene("FightSystemScene");
}

void goToBusiness() {
    if (isInFightScene()) CapoManager::UpdateSavedCapoHPAndFirePower();
    loadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

void goToQuarter() {
    if (isInFightScene()) CapoManager::UpdateSavedCapoHPAndFirePower();
    loadScene("QuarterScene");
}

void goToMap(MapView view) {
    const bool toWorld = view == MapView::World;
    // Set before the load, so that the map scene finds them when it starts. The city view clears
    // both options, so nothing is left from an earlier world view.
    MapCameraOptions::SetCameraOptions({.zoomToWorldMap = toWorld, .zoomWithoutCityMap = toWorld});
    loadScene("MapScene");
}

void loadSceneAdditive() {
    if (DoubleClickSuppressor::suppress()) return;
    reportFirstUse(TutorialStep::IntroductionShop);
    SceneChangeManager::LoadSceneAdditive("ShopScene");
}

bool somethingWaitsInQuarter() {
    using Feature = ChapterToUnlockFeatures::SpecialFeature;
    const auto isOpen = &ChapterToUnlockFeatures::isThisFeatureUnlocked;

    const bool rewardReady = DailyCalendar::IsRewardReady();
    const bool ownsChest = ChestManager::ownsAnyChest();
    const bool milestoneWaits = MilestoneReminderController::featureToCheck;
    // Something waiting counts only once its feature is open: a chest owned before the chest
    // inventory is unlocked raises no mark.
    return (isOpen(Feature::DailyReward) && rewardReady) || (isOpen(Feature::ChestInventory) && ownsChest) ||
           (isOpen(Feature::Milestones) && milestoneWaits);
}

} // namespace navigation

} // namespace game
