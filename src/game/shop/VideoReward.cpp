/*
 * Reports the start and the completion of a rewarded video. Both go through track, so the two
 * events carry the same fields and can be set against each other.
 */
#include "game/shop/VideoReward.h"

#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/desktop/Device.h"

namespace game {
namespace {

void track(std::string eventName, const VideoReward& reward) {
    EventTrackingBase::TrackAnalyticsEvent({std::move(eventName),
                                            {{"adLocation", reward.adLocation},
                                             {"adRewardType", reward.adRewardType},
                                             {"adRewardAmount", reward.adRewardAmount},
                                             {"appVersion", platform::Device::appVersion}}});
}

} // namespace

void VideoReward::reportStart() const {
    if (!ShopItemsManager::removeads) track("adStart", *this);
}

void VideoReward::reportComplete(std::string_view attributionKey, std::string_view attributionValue) const {
    // With removeads owned, ReportsCompletion passes here though reportStart sent nothing, so
    // completions can outnumber starts.
    if (ShopItemsManager::removeads && withoutVideos == WithoutVideos::Silent) return;
    track("adComplete", *this);
    // An empty key skips only the attribution service; analytics has its event by then.
    if (!attributionKey.empty()) AttributionStart::sendEvent("adComplete", attributionKey, attributionValue);
}

} // namespace game
