#include "game/foundation/Foundation.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/shop/ShopManager.h"

namespace game {

/// A panel of its own that sells double loyalty, and closes once that is bought.
class LoyaltyOfferPanelController : public PanelControllerBase {
    void start() override {
        onTap(this, "CollectButton", [this] { run(buyRemoveAds()); });
    }

    engine::Routine buyRemoveAds() {
        if (co_await ShopManager::BuyPackage("doubleloyalty")) closePanel();
    }
};

ENGINE_COMPONENT(LoyaltyOfferPanelController);

} // namespace game
