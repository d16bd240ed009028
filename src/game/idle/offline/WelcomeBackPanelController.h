#pragma once

#include "game/idle/boosts/VideoPanelController.h"

namespace game {

/// Tells what the business earned while the player was away, and asks how to take it: as it is, doubled for a video,
/// or tripled for boss money.
class WelcomeBackPanelController : public VideoPanelController {
public:
    static constexpr int triplePrice = 200;

    void OnExitButtonClicked() override { answer(1); }

private:
    void start() override;
    void update() override;
    void onVideoWatched() override { answer(2); }
    void onVideoFailed(const std::string& reason) override;
    bool isOnline() const override { return internetActive; }

    engine::Routine checkConnection();
    void OnButtonX1Clicked() { answer(1); }
    void OnButtonX2Clicked();
    void OnButtonX3Clicked();
    void answer(int factor);

    bool internetActive = false;
};

} // namespace game
