#include "game/foundation/Foundation.h"
#include "game/shop/catalogue/Products.h"
#include "game/shop/tabs/ShopTab.h"

namespace game {

/// The tab of the chests: single ones for boss money, and two bundles.
class ChestsPanelController : public ShopTab {
    void start() override {
        using enum BossMoneyPurchase;
        offerItems("Chests/Panel", {CommonChest, RareChest, EpicChest, LegendaryChest});
        part("Chests/ChestOffer").setActive(!productWithId("smallchestoffer").isSoldOut());
        part("Chests/BigChestOffer").setActive(!productWithId("mediumchestoffer").isSoldOut());
    }
};

ENGINE_COMPONENT(ChestsPanelController);

} // namespace game
