#pragma once

#include "game/shop/tabs/ShopTab.h"

namespace game {

/// The tab of power-ups, vouchers and mystery boosts, where the tutorial also leaves its gift.
class ConsumablesPanelController : public ShopTab {
public:
    static void describe(engine::Binding<ConsumablesPanelController>& bind);

    /// The gift's button. The tutorial's next step hands the gift over.
    void OpenCongratulationPanel();
    /// Tells what a mystery boost may hold.
    void OpenRewardPanel(bool superMysteryBoost);

private:
    void start() override;
    void showGift(bool shown) const;
};

} // namespace game
