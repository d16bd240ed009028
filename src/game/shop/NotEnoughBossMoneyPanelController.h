#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Tells the player that the boss money is short, and leads to the shop.
class NotEnoughBossMoneyPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<NotEnoughBossMoneyPanelController>& bind);

    /// Over the shop, this only closes the panel.
    void loadShopScene();
};

} // namespace game
