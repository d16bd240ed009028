#pragma once

#include "game/idle/boosts/VideoPanelController.h"

namespace game {

class IdleBase;
class RecruitManagerPanelController;

/// Asks how a manager is to be sold: for half of what he cost, or for all of it after a video.
class SellManagerPanelController : public VideoPanelController {
public:
    static void describe(engine::Binding<SellManagerPanelController>& bind);
    void startDialog(IdleBase& unit, int index);

private:
    void start() override;
    void update() override;
    void onVideoWatched() override { sell(1); }
    void onVideoFailed(const std::string& reason) override { closePanel(); }
    void OnSellButton50PercentButtonClicked();
    /// The full price, for watching a video.
    void OnSellButton100PercentButtonClicked();
    void sell(float share);

    engine::Ref<RecruitManagerPanelController> recruitPanel;
    engine::Ref<IdleBase> idleInUse;
    /// Empty once he is sold.
    std::optional<int> managerIndex;
};

} // namespace game
