#pragma once

#include "game/idle/boosts/VideoPanelController.h"

namespace game {

/// After every fifth floor: six hours of the business's production for one video.
class CashBoostPanelController : public VideoPanelController {
    void start() override;
    void update() override;
    void OnCashAdButtonClicked();
    void onVideoWatched() override;

    /// What is shown is what is paid.
    double bonus = 0;
};

} // namespace game
