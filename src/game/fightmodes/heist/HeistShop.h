#pragma once

#include "game/ui/panels/ItemInfoPanelController.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// One slot of the heist shop.
struct HeistShopItem {
    /// In heist points.
    int cost = 0;
    /// The heist, from 0, with which it comes on sale.
    int fromStage = 0;

    struct Goods {
        ItemInfoPanelController::ItemTypes type{};
        std::string picture;
        /// Stands before the name: "10x", "12h".
        std::string quantity;
        std::string nameKey;
        /// Gives it to the player, and saves.
        std::function<void()> grant;
        /// For what can be owned only once.
        std::function<bool()> isOwned{};
    } goods;

    std::string getShopItemName() const;
};

/// What heist points buy. Each slot sells once in a heist.
class HeistShop {
public:
    /// A slot's number is saved, so the order stays for good.
    static const std::vector<HeistShopItem>& items();
    static const HeistShopItem& item(int slot) { return items().at(static_cast<std::size_t>(slot)); }

    static bool isOnSale(int slot);
    static bool isSoldOut(int slot);
    /// False, with nothing changed, unless the slot can be bought and the points are there.
    static bool buyShopItem(int slot);
};

} // namespace game
