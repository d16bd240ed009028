/*
 * Runs the quarter: it sets up the buildings, scrolls to a newly introduced one, and refreshes the
 * marks at a steady interval. The marks travel through `QuarterPanelData`, where the panel writes
 * the flags and each building reads its own. Taps come back through the buildings' `onClick`, and
 * lead either to the feature or to a notice with the chapter that opens it.
 */
#include "game/progression/quarter/QuarterPanelController.h"

#include "engine/animation/Tween.h"
#include "engine/base/Random.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/progression/daily/DailyCalendar.h"
#include "game/progression/quarter/QuarterFeature.h"
#include "game/ui/effects/TemporaryPrefabController.h"

namespace game {

namespace {

/// The chapter whose feature is being introduced.
constexpr std::string_view introducedKey = "VezazQuarterStart";
constexpr double scrollDelay = 1;
constexpr double scrollSeconds = 1;
/// The view runs ahead of the building, so that the outer streets bring it to its ends.
constexpr float scrollReach = 2 * 1.15f;

} // namespace

ENGINE_COMPONENT(QuarterPanelController);

void QuarterPanelController::describe(engine::Binding<QuarterPanelController>& bind) {
    ENGINE_BIND(scrollRect, _quarterMaster, _curveSet, pollingDelay, ScrollToRandomFeature);
}

void QuarterPanelController::start() {
    buildings = _quarterMaster->findAllInChildren<QuarterFeature>();
    for (const auto& building : buildings) {
        building->SetInitialUnlockState();
        building->onClick.add(this, [this, feature = building->feature()] { onBuildingClicked(feature); });
    }
    onTap(this, "TopNav/Exit", &onExitButtonClicked);

    // Has to come before the two scrolling steps, since it may set the target that both of them
    // read.
    pointOutIntroducedFeature();
    // The first features are at the foot of the quarter. On the way to one, the player is shown it from the top.
    scrollRect->setVerticalPosition(QuarterPanelData::scrollTargetOnEntry() == QuarterPanelData::None ? 0 : 1);
    ScrollToNewFeature();
    run(poll());
}

void QuarterPanelController::pointOutIntroducedFeature() const {
    if (!platform::preferences().hasKey(introducedKey)) return;
    const int chapter = platform::preferences().getInt(introducedKey);
    // The key is used up here, so the same introduction does not come again on the next visit.
    platform::preferences().deleteKey(introducedKey);

    // This is the fallback if no building belongs to the chapter. If several do, each gets a
    // notifier, and the last one in the list becomes the target.
    QuarterPanelData::SetScrollTarget(QuarterPanelData::DailyReward);
    for (const auto& building : buildings) {
        if (ChapterToUnlockFeatures::getChapterForUnlockingFeature(building->feature()) != chapter) continue;
        QuarterPanelData::SetScrollTarget(building->flag());
        QuarterPanelData::SetNotifierFlag(building->flag(), true);
    }
}

engine::Routine QuarterPanelController::poll() {
    while (true) {
        refreshMarks();
        co_await engine::realSeconds(pollingDelay);
    }
}

void QuarterPanelController::CheckForActiveSignInUpdate() {
    // The search finds no panel outside the quarter, hence the check.
    if (const auto quarter = engine::findComponent<QuarterPanelController>("QuarterPanel")) quarter->refreshMarks();
}

void QuarterPanelController::refreshMarks() const {
    const auto isOpen = &ChapterToUnlockFeatures::isThisFeatureUnlocked;
    // Only these two marks follow a condition that is checked here, and only once their feature is
    // open. The other flags stay as they were set elsewhere.
    if (isOpen(SpecialFeature::DailyReward))
        QuarterPanelData::SetNotifierFlag(QuarterPanelData::DailyReward, DailyCalendar::IsRewardReady());
    if (isOpen(SpecialFeature::ChestInventory))
        QuarterPanelData::SetNotifierFlag(QuarterPanelData::ChestInventory, ChestManager::ownsAnyChest());
    for (const auto& building : buildings)
        building->showMarkers();
}

void QuarterPanelController::ScrollToNewFeature() {
    for (const auto& building : buildings) {
        // With the target `None` nothing matches, because no building's flag is 0, and the view
        // stays where it is.
        if (building->flag() == QuarterPanelData::scrollTargetOnEntry()) scrollTo(*building);
    }
}

void QuarterPanelController::ScrollToRandomFeature() {
    scrollTo(*engine::random().pick(buildings));
}

void QuarterPanelController::scrollTo(const QuarterFeature& building) {
    const engine::Rect quarter = _quarterMaster->worldRect();
    // The sign's height in the quarter, from 0 at the foot to 1 at the top. The next step
    // stretches its distance from the middle by 2.3: 0.5 stays 0.5, 0.6 becomes 0.73, and 0.75
    // would be 1.075 and is held at 1.
    const float height = (building.nameSign().worldPosition().y - quarter.min.y) / quarter.size().y;
    // An earlier scroll may still be waiting or moving, and two at once would pull the view to
    // different places.
    scrolling.stop();
    scrolling = run(ScrollToFeature(std::clamp((height - 0.5f) * scrollReach + 0.5f, 0.0f, 1.0f)));
}

engine::Routine QuarterPanelController::ScrollToFeature(float position) {
    co_await engine::realSeconds(scrollDelay);
    // Read after the delay, so the movement begins where the view is by then, even if the player
    // has moved it meanwhile.
    const float from = scrollRect->verticalPosition();
    co_await engine::realTween(scrollSeconds, [&](float share) {
        scrollRect->setVerticalPosition(std::lerp(from, position, _curveSet.Evaluate("Scroll", share)));
    });
}

void QuarterPanelController::onBuildingClicked(SpecialFeature feature) {
    // The daily reward opens whatever the chapter. Other features need theirs to be unlocked.
    if (feature == SpecialFeature::DailyReward || ChapterToUnlockFeatures::isThisFeatureUnlocked(feature)) {
        openFeature(feature);
        return;
    }
    // Repeated taps replace the notice rather than pile up several.
    if (lockedNotice) lockedNotice->destroy();
    const int chapter = ChapterToUnlockFeatures::getChapterForUnlockingFeature(feature);
    lockedNotice = TemporaryPrefabController::show(object(), fmt::format("{} {}", localize("1764"), chapter)).object();
}

void QuarterPanelController::onExitButtonClicked() {
    const bool cameFromBusiness = platform::preferences().getInt("IsProductionScene") != 0;
    SceneChangeManager::LoadScene(cameFromBusiness ? sceneNameOf(GameManager::getActiveSceneId()) : "FightSystemScene");
}

} // namespace game
