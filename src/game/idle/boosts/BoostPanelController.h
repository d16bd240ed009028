#pragma once

#include "game/idle/boosts/VideoPanelController.h"

namespace game {

/// The video boost: a video doubles the business's income, and tops that time up to its limit.
class BoostPanelController : public VideoPanelController {
    void start() override;
    void update() override;
    void onDestroy() override;
    void onVideoWatched() override;
    void onVideoFailed(const std::string& reason) override;
};

} // namespace game
