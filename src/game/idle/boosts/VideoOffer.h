#pragma once

#include "game/shop/VideoAds.h"
#include "game/shop/VideoReward.h"

namespace game {

/// One of the economy's rewarded videos, with all that is reported of it.
struct VideoOffer {
    std::string placement;
    VideoRequestors requestor;
    VideoReward reward;
    std::string attributionKey;
    /// The game brought it up; the player did not come looking for it.
    bool offered = false;
    /// The first such video is followed by the offer to remove them all.
    bool leadsToAdFreeOffer = true;
};

engine::Task<VideoResult> watchVideo(VideoOffer offer);
/// The video that buys a minute of fast-forward.
VideoOffer fastForwardVideo();
/// After the first video that was watched to its end.
void offerToRemoveAds();

} // namespace game
