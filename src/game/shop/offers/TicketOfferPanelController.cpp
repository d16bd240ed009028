#include "game/foundation/Foundation.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/Products.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {
namespace {

constexpr std::string_view productId = "ticketoffer";
constexpr int bossMoneyPrice = 1500;

} // namespace

/// Sells a bundle of revolver tickets beside the revolver, for boss money or through the store.
class TicketOfferPanelController : public engine::Component {
public:
    static void describe(engine::Binding<TicketOfferPanelController>& bind) { ENGINE_BIND(confirmPanel); }

private:
    void start() override {
        // Greyed, the price can still be pressed: the panel then tells how to get more boss money.
        get<PriceButton>("TicketOffer/Content/BMButton").setPrice(bossMoneyPrice);
        onTap(this, "TopNav/OfferButton", &TicketOfferPanelController::openOfferPanel);
        onTap(this, "TicketOffer/Content/BMButton", &TicketOfferPanelController::onBossMoneyButtonClicked);
        onTap(this, "TicketOffer/Content/CashButton", [this] { runUntilDestroyed(buyInStore()); });
    }

    void openOfferPanel() { child("TicketOffer").setActive(true); }

    void onBossMoneyButtonClicked() {
        if (!payBossMoney(bossMoneyPrice, BossMoneyPurchase::RevolverSpin)) return;

        // The same tickets as in the store, but no stamp.
        for (const Goods& goods : productWithId(productId).goods)
            goods.grant();
        ShopItemsManager::saveWithGame();
        confirm();
    }

    engine::Routine buyInStore() {
        if (co_await ShopManager::BuyPackage(productId)) confirm();
    }

    void confirm() {
        openOfferPanel();
        confirmPanel->setActive(true);
        playSound("reward");
    }

    engine::Ref<engine::Object> confirmPanel;
};

ENGINE_COMPONENT(TicketOfferPanelController);

} // namespace game
