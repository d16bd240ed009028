#pragma once

#include <string>

namespace game {

/// What a video is watched for, as analytics hears of it. A player who has removed the videos starts none, so no
/// "adStart" is sent for him; whether his reward still counts as a completed video is the reward's own choice.
struct VideoReward {
    enum class WithoutVideos {
        /// Nothing at all is reported of a player who has removed the videos.
        Silent,
        /// The reward is reported as a completed video whether or not one was shown.
        ReportsCompletion,
    };

    std::string adLocation;
    std::string adRewardType;
    double adRewardAmount = 1;
    WithoutVideos withoutVideos = WithoutVideos::Silent;

    /// The event "adStart".
    void reportStart() const;
    /// The event "adComplete", which the attribution service also gets, with that key and value, if there is a key.
    void reportComplete(std::string_view attributionKey = {}, std::string_view attributionValue = "1") const;
};

} // namespace game
