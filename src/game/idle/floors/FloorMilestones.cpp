/*
 * Sends the reports and makes the offers that follow an unlocked floor. celebrate sorts the player
 * into one of three cases: the first run through the first scene, a later scene before any
 * prestige, or play after a prestige. The first run gets tutorial steps and its own events, the
 * second a few offers on floor 2, the third nothing extra. All three report their progress and end
 * with the attribution event, which attribute also sends alone.
 */
#include "game/idle/floors/FloorMilestones.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/online/reports/RequestRatingPanelActivation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/units/FloorIdle.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "game/story/StoryQuestManager.h"
#include "game/tutorials/firstcity/Tutorial.h"
#include "game/ui/settings/FeedbackPanelController.h"
#include "platform/desktop/Device.h"

#include <fmt/format.h>

namespace game::floorMilestones {

namespace {

struct FirstRunEvent {
    int floorNumber;
    std::string_view name;
    std::string_view key;
    std::string_view value;
};

// Looked up by floorNumber and sent as they stand. Floors beyond 12 have no row and so send
// nothing from here.
constexpr FirstRunEvent firstRunEvents[] = {
    {1, "Tutorial", "13", "Production2"},
    {2, "Tutorial", "21", "Production12"},
    {3, "Tutorial35", "", "13"},
    {4, "Tutorial43", "TutorialdailyReward", "7"},
    {5, "Tutorial44", "TutorialdailyReward", "7"},
    {6, "Tutorial47", "", "7"},
    {7, "Tutorial48", "", "7"},
    {8, "Tutorial49", "", "13"},
    {9, "Tutorial50", "", "13"},
    {10, "Tutorial51", "", "13"},
    {11, "Tutorial54", "", "13"},
    {12, "Tutorial55", "", "13"},
};
constexpr std::array floorsWithOwnEvent{3, 6, 10, 11};

int prestigeCounter() {
    return scripts<GameSceneManager>().GetPrestigeCounter();
}

/// False for a player who has rated the game already.
bool askForRating() {
    if (FeedbackPanelController::ratedGameString == FeedbackPanelController::rated) return false;

    RequestRatingPanelActivation::GetInstance().RequestRatingPanelActivationState();
    return true;
}

/// False for a member.
bool offerClub() {
    if (ShopItemsManager::vezazClubIndex == 1) return false;

    IAPOfferManager::InstantiateIAPOffer(IAPOffers::VezazFamily);
    return true;
}

// Only the scenes in the map have a package; for any other id this does nothing.
void offerCityPackage(const std::string& sceneId) {
    static const std::map<std::string, IAPOffers> packages{
        {"A2", IAPOffers::ChicagoPackage}, {"A3", IAPOffers::HollywoodPackage}, {"A4", IAPOffers::LasVegasPackage}};
    if (packages.contains(sceneId)) IAPOfferManager::InstantiateIAPOffer(packages.at(sceneId));
}

void moveTutorialTo(int step) {
    Tutorial::moveTo(step);
}

// On the first run floors up to 4 count as tutorial steps; all other unlocks go out as ordinary
// progress with scene and floor index.
void reportProgress(const FloorIdle& floor, bool isFirstRun) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    if (!isFirstRun || floor.floorNumber() > 4)
        return EventTrackingBase::unlockedNewFloorEventRequest({GameProgress::UnlockFloor, sceneId, floor.thisIdle});

    using enum TutorialStep;
    // Indexed by floor number less one, so floor 4 reads the last entry, index 3. The check above
    // keeps higher numbers out, for which at() would throw.
    constexpr std::array steps{FirstFloorUnlocked, UnlockSecondFloor, UnlockFourthFloor, UnlockFourthFloor};
    EventTrackingBase::startTutorialEventRequest(
        {steps.at(static_cast<std::size_t>(floor.floorNumber() - 1)), sceneId});
}

// The offers on floors 4 and 7 come first and decide whether the rest runs: a club member on floor
// 4, or a player on floor 7 who has rated, leaves here without that floor's events. Floor 3 makes
// no offer and sends two events, Unlocked_floor_3 and the Tutorial35 row.
void guideFirstRun(const FloorIdle& floor) {
    const int number = floor.floorNumber();
    if ((number == 4 && !offerClub()) || (number == 7 && !askForRating())) return;

    if (std::ranges::count(floorsWithOwnEvent, number) > 0) {
        AttributionStart::sendEvent(fmt::format("Unlocked_floor_{}", number), "FloorUnlocked",
                                    fmt::format("{}_{}", firstSceneId, floor.name()));
    }
    for (const FirstRunEvent& event : firstRunEvents) {
        if (event.floorNumber == number) AttributionStart::sendEvent(event.name, event.key, event.value);
    }

    if (number == 1) {
        EventTrackingBase::TrackAnalyticsEvent({"tutorialMain",
                                                {{"tutorialStepName", "unlockFirstFloor"},
                                                 {"tutorialStepCount", 12},
                                                 {"appVersion", platform::Device::appVersion}}});
        moveTutorialTo(firstLessons::firstFloorUnlocked);
    } else if (number == 2 && firstLessons::step() <= firstLessons::secondFloorUnlocked + 1) {
        // Reached only while the tutorial is at most one step past this one. A player exactly one
        // step past is set back to it; one who is further on keeps his step.
        moveTutorialTo(firstLessons::secondFloorUnlocked);
    }
}

} // namespace

void celebrate(const FloorIdle& floor) {
    const std::string& sceneId = GameManager::getActiveSceneId();
    const bool beforePrestige = prestigeCounter() == 0;
    const bool isFirstRun = beforePrestige && sceneId == firstSceneId;

    reportProgress(floor, isFirstRun);
    if (isFirstRun) {
        guideFirstRun(floor);
    } else if (beforePrestige && floor.floorNumber() == 2) {
        // The answer of askForRating does not matter here, since nothing follows that depends on
        // it, unlike in guideFirstRun.
        offerCityPackage(sceneId);
        askForRating();
    }
    attribute(floor);
}

// The key joins scene, prestige count and floor name, so the same floor opened again after a
// prestige has a different key.
void attribute(const FloorIdle& floor) {
    const std::string key = fmt::format("{}_{}_{}", GameManager::getActiveSceneId(), prestigeCounter(), floor.name());
    AttributionStart::sendEvent("FloorUnlocked", key, std::to_string(StoryQuestManager::chapterCounter));
}

} // namespace game::floorMilestones
