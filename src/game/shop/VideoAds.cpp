/*
 * Lends the platform's rewarded videos to one caller at a time. watchAd stores the caller's
 * callback in the single kept component and shows the video; the listener's events then resume the
 * music and call back. A new video is loaded after initialising, after one closes or cannot be
 * displayed, and again after a failed load. watch wraps this for co_await and answers at once if
 * removeads is owned.
 */
#include "game/shop/VideoAds.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/video/RewardedVideos.h"
#include "wire/Settings.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr double retrySeconds = 3;
const wire::Setting<std::string> rewardedAdUnit{"rewardedAdUnit", "c0a7ad0000000001"};

/// The service may answer after the whole world has gone.
template <class... Arguments>
std::function<void(Arguments...)> whileAlive(engine::Ref<VideoAds> ads, void (VideoAds::*handler)(Arguments...)) {
    // Tested when the event arrives, not when the wrapper is made; without the component the event
    // is dropped.
    return [ads, handler](Arguments... arguments) {
        if (ads) std::invoke(handler, *ads, arguments...);
    };
}

} // namespace

ENGINE_COMPONENT(VideoAds);

VideoAds& VideoAds::getInstance() {
    // The name must match that of the object created below, or the kept one would not be found
    // again.
    if (const auto kept = engine::scenes().kept().holder().find<VideoAds>("VideoAds")) return *kept;

    engine::Object& holder = engine::createObject("VideoAds");
    holder.keepAcrossScenes();
    return holder.add<VideoAds>();
}

bool VideoAds::isAdAvailable() {
    return ShopItemsManager::removeads || platform::videos().isReady();
}

Pending<VideoResult> VideoAds::watch(std::string_view adPlacementName, VideoRequestors requestor) {
    using enum VideoResult::Outcome;
    if (ShopItemsManager::removeads) return VideoResult{Rewarded};

    Pending<VideoResult> result;
    const bool started = watchAd(adPlacementName, requestor, [result](bool success, const std::string& text) {
        result.settle({success ? Rewarded : Failed, text});
    });
    // A refused video does not call back, so the result is settled here.
    if (!started) result.settle({Unavailable});
    return result;
}

bool VideoAds::watchAd(std::string_view adPlacementName, VideoRequestors requestor, VideoWatchedDelegate onResult) {
    // Comes before the readiness test, so that even a refused call creates the component and
    // starts loading for the next.
    VideoAds& ads = getInstance();
    if (!onResult || !platform::videos().isReady()) return false;

    // All of this is stored before show, as the event handlers read it. There is one slot, so a
    // new callback replaces the old.
    watchingAddOnly = true;
    ads.videoWatchedDelegate = std::move(onResult);
    ads.rewardName = adPlacementName;
    ads.videoRequestor = requestor;
    GameManager::PauseMusic();
    platform::videos().show(engine::enumName(requestor));

    ++ShopItemsManager::totalAdsWatched;
    ShopItemsManager::SaveShopItemsToJSON();
    return true;
}

void VideoAds::onCreate() {
    platform::videos().initialise(whileAlive(this, &VideoAds::AddRewardedVideoEvents));
    platform::videos().doNotSell = platform::preferences().getInt("DoNotSell") == 1;
    platform::videos().ageRestricted = false;
}

void VideoAds::AddRewardedVideoEvents() {
    platform::VideoListener listener;
    listener.loadFailed = whileAlive(this, &VideoAds::OnRewardedAdFailedEvent);
    listener.displayFailed = whileAlive(this, &VideoAds::OnRewardedAdFailedToDisplayEvent);
    listener.rewarded = whileAlive(this, &VideoAds::OnRewardedAdReceivedRewardEvent);
    listener.hidden = whileAlive(this, &VideoAds::OnRewardedAdDismissedEvent);
    // The listener is in place before the first load, so that a failure of that load is heard and
    // retried.
    platform::videos().setListener(std::move(listener));
    LoadRewardedAd();
}

void VideoAds::LoadRewardedAd() {
    platform::videos().load();
}

void VideoAds::OnRewardedAdFailedEvent(int errorCode) {
    VexLogger::Error(fmt::format("VideoAds called OnRewardedAdFailedEvent({}, {})", rewardedAdUnit.get(), errorCode));
    // Each failure plans one more load, without limit.
    after(retrySeconds, [this] { LoadRewardedAd(); });
}

void VideoAds::OnRewardedAdFailedToDisplayEvent(int errorCode) {
    endUnpaid(fmt::format("Rewarded VideoAd Show Failed for {}: code :  {}", rewardName, errorCode));
    sendFailedRequestToServer();
}

void VideoAds::OnRewardedAdReceivedRewardEvent(const std::string& rewardLabel) {
    // Sends the enum's number: WelcomeBack goes out as "2".
    AttributionStart::sendEvent("RV_Finish", "Placement", std::to_string(static_cast<int>(videoRequestor)));
    GameManager::ResumeMusic();
    // The callback and watchingAddOnly are left alone until the video closes, when
    // OnRewardedAdDismissedEvent has both cleared.
    if (videoWatchedDelegate) videoWatchedDelegate(true, rewardLabel);
}

void VideoAds::OnRewardedAdDismissedEvent() {
    endUnpaid("noReward");
}

/// The caller hears last, so that a fault of its own cannot leave the game silent and without videos.
void VideoAds::endUnpaid(const std::string& reason) {
    watchingAddOnly = false;
    GameManager::ResumeMusic();
    LoadRewardedAd();
    // Emptied before the call, so a callback that starts the next video does not lose the one it
    // has just stored.
    if (const auto onResult = std::exchange(videoWatchedDelegate, nullptr)) onResult(false, reason);
}

void VideoAds::sendFailedRequestToServer() const {
    using enum game::VideoRequestors;
    const bool offered = videoRequestor == WelcomeBack || videoRequestor == CashBoost || videoRequestor == DonBonus;
    EventTrackingBase::startAdsetsEventRequest(videoRequestor, offered, true, false, false);
}

} // namespace game
