/*
 * Reports one completed purchase in three calls: the revenue with facts about the player to the
 * attribution service, a named event with the time played, and a payment event to the game's
 * analytics. The facts are read from the game's shared state during the call, so they describe the
 * player at the moment of reporting.
 */
#include "game/shop/catalogue/PurchaseReport.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/state/GameManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuest.h"
#include "game/story/StoryQuestManager.h"
#include "platform/files/Preferences.h"
#include "platform/store/Store.h"

namespace game {
namespace {

// Joins the scene id and its floor count: four unlocked floors in a scene "abc" give "abc_4".
// Where no scene is found, the text "null" is sent, the same as for a missing app version.
std::string GetHighestFloor() {
    const std::string& sceneId = PlayerProfileController::getPlayerProfile().sceneIdLastUnlockedLocation;
    const SceneInfo* business = GameManager::getSceneInfo(sceneId);
    return business ? sceneId + "_" + std::to_string(business->NumUnlockedFloors) : "null";
}

platform::Attribution::Values playerFacts() {
    return {
        {"InstalledAppVersion", platform::preferences().getString("AppVersionInstalled", "null")},
        {"Level", std::to_string(GameManager::totalFloorsUnlocked)},
        {"BattleWon", std::to_string(GameManager::fightsWon)},
        {"BattleLoss", std::to_string(GameManager::fightsLost)},
        {"Capo", std::to_string(CapoManager::totalAmountOfOwnedCapos)},
        {"VideoAd", std::to_string(ShopItemsManager::totalAdsWatched)},
        {"DaysOfPlaying", std::to_string(GameManager::GetLoginDays())},
        {"HighestFloorUnlocked", GetHighestFloor()},
    };
}

/// Zero once the story is over.
float shareOfChapterDone() {
    const auto chapter = StoryQuest::chapterDictionary.find(StoryQuestManager::chapterCounter);
    if (chapter == StoryQuest::chapterDictionary.end()) return 0;
    // The casts keep the fraction: 3 quests done of 12 give 0.25, where whole-number division
    // would give 0.
    return static_cast<float>(StoryQuestManager::storyCounter) / static_cast<float>(chapter->second.size());
}

} // namespace

void passInAppPurchaseToEventTracker(const platform::Purchase& purchase, bool offered) {
    const platform::Product& product = purchase.product;
    platform::attribution().reportPurchase(engine::numberText(product.price), product.currency, playerFacts());
    AttributionStart::sendEvent("iap_purchase", product.id,
                                engine::numberText(EventTrackingBase::getActualTotalTimePlayed()));

    // The payment id is new on each call, so reporting the same purchase twice gives two payment
    // ids with one transaction id. A purchase without a transaction id is sent as "editor".
    EventTrackingBase::startPaymentEventRequest({
        .purchase = {.item = product.id, .price = product.price, .currency = product.currency},
        .paymentId = engine::random().guid(),
        .transactionId = purchase.transactionId.empty() ? "editor" : purchase.transactionId,
        .offered = offered,
        .storyChapter = StoryQuestManager::chapterCounter,
        .lostStoryFights = StoryQuestManager::storyFightsLostInARow,
        .lostFunFights = StoryQuestManager::funFightsLostInARow,
        .lostHeistFights = StoryQuestManager::heistFightsLostInARow,
        .lostEventFights = StoryQuestManager::eventFightsLostInARow,
        .storyQuestsFulfilled = shareOfChapterDone(),
    });
}

} // namespace game
