/*
 * Opens a panel for one item, fills it from the item's catalogue entry and charges for it on a
 * tap. Payment comes first, then the grant, the save and the congratulation, and the panel
 * destroys itself at the end.
 */
#include "game/shop/scene/ShopConfirmPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/Payments.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/BossMoneyItems.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

ENGINE_COMPONENT(ShopConfirmPanelController);

void ShopConfirmPanelController::open(BossMoneyPurchase item) {
    ShopManager::showInShop("ShopConfirmPanel").get<ShopConfirmPanelController>().InitPanel(item);
}

void ShopConfirmPanelController::InitPanel(BossMoneyPurchase item) {
    const BossMoneyItem& offer = bossMoneyItem(item);
    get<PriceButton>("Content/Button").setPrice(offer.price, shortAmount(offer.price));
    get<engine::Image>("Content/ItemImage").setSprite(offer.picture());
    get<engine::Text>("Content/ItemName").setText(offer.name());

    auto& buyButton = get<engine::Button>("Content/Button");
    // InitPanel is public and can run again for another item. Without the removal the earlier
    // handler would stay, and one tap would buy both.
    buyButton.onClick.removeAll();
    onTap(this, buyButton, [this, item] { BuyItem(item); });
}

void ShopConfirmPanelController::BuyItem(BossMoneyPurchase item) {
    const BossMoneyItem& offer = bossMoneyItem(item);
    // A refused payment leaves the panel open and grants nothing.
    if (!payBossMoney(offer.price, item)) return;

    offer.goods.grant();
    ShopItemsManager::saveWithGame();

    // The two mystery boosts are taken to present their own result, so they get no congratulation
    // here.
    const bool showsItself = item == BossMoneyPurchase::MysteryBoost || item == BossMoneyPurchase::SuperMysteryBoost;
    if (!showsItself) ShopManager::congratulate(offer.picture());
    object().destroy();
}

} // namespace game
