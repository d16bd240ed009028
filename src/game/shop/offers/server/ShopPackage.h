#pragma once

#include "engine/base/OrderedMap.h"
#include "game/idle/boosts/BoostInfo.h"
#include "game/idle/boosts/InstantCash.h"

#include <vector>

namespace game {

/// What a server's offer holds: at most one entry of each item type, in the order in which they were added.
class ShopPackage {
public:
    /// The numbers are the keys of the server's answer.
    enum class ShopItemTypes {
        CommonChest,
        RareChest,
        EpicChest,
        LegendaryChest,
        X2PowerUp,
        X5PowerUp,
        X10PowerUp,
        X20PowerUp,
        X50PowerUp,
        X100PowerUp,
        X500PowerUp,
        X1000PowerUp,
        X2000PowerUp,
        BossMoney,
        H1InstantCash,
        H2InstantCash,
        H4InstantCash,
        H8InstantCash,
        H12InstantCash,
        H24InstantCash,
        H48InstantCash
    };

    static bool isChest(ShopItemTypes type) { return type <= ShopItemTypes::LegendaryChest; }
    static bool isPowerUp(ShopItemTypes type) { return !isChest(type) && type < ShopItemTypes::BossMoney; }
    static bool isInstantCash(ShopItemTypes type) { return type > ShopItemTypes::BossMoney; }
    static std::string getNameForItem(ShopItemTypes type);
    /// The address of its sprite.
    static std::string pictureOf(ShopItemTypes type);

    void createChest(ShopItemTypes type) { chestList.push_back(type); }
    /// The type gives the factor.
    void createBoostInfoItem(ShopItemTypes type, int amount, float duration);
    /// The type gives the vouchers' name and duration.
    void createInstantCashItem(ShopItemTypes type, int amount);

    /// Chests, power-ups, vouchers, and boss money if there is any.
    std::vector<ShopItemTypes> itemTypes() const;
    /// Gives all of it to the player. It does not save.
    void grant() const;

    std::vector<ShopItemTypes> chestList;
    engine::OrderedMap<ShopItemTypes, InstantCash> instantCashList;
    engine::OrderedMap<ShopItemTypes, BoostInfo> boostInfoList;
    int boosMoneyAmount = 0;
};

} // namespace game
