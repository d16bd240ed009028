#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/shop/Pending.h"
#include "game/shop/VideoRequestors.h"

namespace game {

/// How a video went. It tests true when the reward is due.
struct VideoResult {
    enum class Outcome { Unavailable, Failed, Rewarded };

    Outcome outcome = Outcome::Unavailable;
    /// The reward's label, "noReward" for a video that was closed early, or what went wrong.
    std::string text{};

    explicit operator bool() const { return outcome == Outcome::Rewarded; }
    /// It was started, but closed early or not displayed.
    bool failed() const { return outcome == Outcome::Failed; }
};

/// The game's one way to rewarded videos. It keeps one loaded, shows it on request and tells whether it paid.
class VideoAds : public engine::Component {
public:
    using VideoRequestors = game::VideoRequestors;
    using VideoWatchedDelegate = std::function<void(bool success, const std::string& rewardNameOrErrorDescription)>;

    /// While a video runs, a pause of the game is no leaving.
    static inline bool& watchingAddOnly = engine::state(false);

    /// The first call begins loading.
    static VideoAds& getInstance();
    /// True, too, for a player who has removed the videos.
    static bool isAdAvailable();

    /// All that a video button needs: `if (co_await VideoAds::watch(..)) pay();`. A player who has removed the videos
    /// is rewarded at once.
    static Pending<VideoResult> watch(std::string_view adPlacementName, VideoRequestors requestor);

    /// Shows a video whatever the player owns, and tells whether one started; if not, nothing follows. A video that
    /// pays calls back twice: with true, and with false as it closes.
    static bool watchAd(std::string_view adPlacementName, VideoRequestors requestor, VideoWatchedDelegate onResult);

private:
    void onCreate() override;
    void AddRewardedVideoEvents();
    void LoadRewardedAd();
    void OnRewardedAdFailedEvent(int errorCode);
    void OnRewardedAdFailedToDisplayEvent(int errorCode);
    void OnRewardedAdReceivedRewardEvent(const std::string& rewardLabel);
    void OnRewardedAdDismissedEvent();
    void endUnpaid(const std::string& reason);
    void sendFailedRequestToServer() const;

    std::string rewardName;
    VideoRequestors videoRequestor = VideoRequestors::TestAd;
    VideoWatchedDelegate videoWatchedDelegate;
};

} // namespace game
