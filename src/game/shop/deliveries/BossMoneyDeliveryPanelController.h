#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/IStartDialog.h"
#include "game/shop/deliveries/Deliveries.h"
#include "game/shop/scene/ShopExitButtonController.h"

namespace game {

/// Pays out the days of a boss-money delivery that are due. The tickets of a premium one come as it opens.
class BossMoneyDeliveryPanelController : public ShopExitButtonController, public IStartDialog<BossMoneyDelivery> {
public:
    static void describe(engine::Binding<BossMoneyDeliveryPanelController>& bind);

    void startDialog(BossMoneyDelivery delivery) override;
    void collectBossMoney();

private:
    /// The plain one, then the premium one.
    std::vector<engine::Sprite> bossMoneyDeliverySprites;
    int bossMoneyToAdd = 0;
    bool isPaid = false;
};

} // namespace game
