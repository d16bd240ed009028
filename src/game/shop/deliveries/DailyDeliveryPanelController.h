#pragma once

#include "game/shop/scene/ShopExitButtonController.h"

namespace game {

/// Pays out the days of the bullet delivery that are due: six hours of production and two safes for each.
class DailyDeliveryPanelController : public ShopExitButtonController {
public:
    static void describe(engine::Binding<DailyDeliveryPanelController>& bind);

    void onCollectButtonClicked();

private:
    void start() override;

    int days = 0;
    double bulletsToAdd = 0;
    bool isPaid = false;
};

} // namespace game
