#pragma once

#include "game/foundation/online/analytics/BossMoneyPurchase.h"
#include "game/shop/scene/ShopExitButtonController.h"

namespace game {

/// Shows one item that is sold for boss money, and sells it.
class ShopConfirmPanelController : public ShopExitButtonController {
public:
    static void open(BossMoneyPurchase item);
    void InitPanel(BossMoneyPurchase item);

private:
    void BuyItem(BossMoneyPurchase item);
};

} // namespace game
