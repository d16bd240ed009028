/*
 * Fills item tiles and switches the notices that the shop's tabs share. What a tile shows comes
 * from the item's catalogue entry, while a tap passes on only the item itself.
 */
#include "game/shop/tabs/ShopTab.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/BossMoneyItems.h"
#include "game/shop/scene/ShopConfirmPanelController.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

void ShopTab::offerItems(std::string_view container, std::initializer_list<BossMoneyPurchase> items) {
    int position = 0;
    for (const BossMoneyPurchase item : items) {
        // Items and tiles are matched by position, so the container needs at least as many
        // children as there are items; further children stay untouched.
        const engine::Object& tile = part(container).child(position++);
        const BossMoneyItem& offer = bossMoneyItem(item);
        tile.get<engine::Text>("Title").setText(offer.name());
        tile.get<engine::Image>("Picture").setSprite(offer.picture());
        tile.get<PriceButton>("Button").setPrice(offer.price);
        onTap(this, tile.get<engine::Button>("Button"), [item] { ShopConfirmPanelController::open(item); });
    }
}

void ShopTab::showPurchaseReward() const {
    part("SuperManagerDisclaimer").setActive(!ShopItemsManager::didFirstPurchase);
    part("Stamps").setActive(ShopItemsManager::didFirstPurchase);
}

void ShopTab::showWhenSoldOut(std::string_view container, std::string_view notice) {
    // The check outlives this call as a purchase listener, so it holds its own references instead
    // of the path arguments.
    const auto check = [tiles = engine::Ref(part(container)), notice = engine::Ref(part(notice))] {
        // Index 0 is the heading. The tile's own switch counts, so tiles of a hidden tab still
        // pass as on sale.
        const auto isOnSale = [](const auto& tile) { return tile->siblingIndex() > 0 && tile->isActiveSelf(); };
        if (std::ranges::none_of(tiles->children(), isOnSale)) notice->setActive(true);
    };
    check();
    ShopManager::purchaseCompleted.add(this, check);
}

} // namespace game
