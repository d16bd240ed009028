#pragma once

#include <string>

namespace game {

/// What a video is watched for, as analytics hears of it. Nothing is reported of a player who has removed the videos.
struct VideoReward {
    std::string adLocation;
    std::string adRewardType;
    double adRewardAmount = 1;

    /// The event "adStart".
    void reportStart() const;
    /// The event "adComplete", which the attribution service also gets, with that key and value, if there is a key.
    void reportComplete(std::string_view attributionKey = {}, std::string_view attributionValue = "1") const;
};

} // namespace game
