#pragma once

#include "game/idle/boosts/VideoPanelController.h"

namespace game {

/// Offers the fast-forward: a minute of it for a video, or for good in the store.
class FastForwardPanelController : public VideoPanelController {
    void start() override;
    void update() override;
    static void BuyFastForwardBoost();
    void onVideoWatched() override;
};

} // namespace game
