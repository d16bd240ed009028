/*
 * Wraps a rewarded video in its reports: the start is reported before the video, the completion
 * only if it succeeded. The caller gets the result back and grants the reward itself.
 */
#include "game/idle/boosts/VideoOffer.h"

#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/IAPOfferManager.h"
#include "platform/files/Preferences.h"

namespace game {

void offerToRemoveAds() {
    const int watched = platform::preferences().getInt("AdsWatched");
    // Counts such as 0, 10 and 20 get through. The count is then raised, from 0 to 1 for instance,
    // so the same count does not bring up the offer again.
    if (ShopItemsManager::removeads || watched % 10 != 0) return;

    platform::preferences().setInt("AdsWatched", watched + 1);
    IAPOfferManager::InstantiateIAPOffer(IAPOffers::RemoveAds);
}

// The offer is taken by value because the coroutine still needs it after the suspension, when a
// caller's object may be gone.
engine::Task<VideoResult> watchVideo(VideoOffer offer) {
    offer.reward.reportStart();
    VideoResult result = co_await VideoAds::watch(offer.placement, offer.requestor);
    if (result) {
        EventTrackingBase::startAdsetsEventRequest(offer.requestor, offer.offered, true, true, true);
        offer.reward.reportComplete(offer.attributionKey);
        if (offer.leadsToAdFreeOffer) offerToRemoveAds();
    }
    co_return result;
}

VideoOffer fastForwardVideo() {
    return {.placement = "FastForwardVideo",
            .requestor = VideoRequestors::FastForwardBoost,
            .reward = {"FastForwardLocation", "FastForward"},
            .attributionKey = "FastForward"};
}

} // namespace game
