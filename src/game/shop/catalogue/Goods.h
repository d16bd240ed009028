#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace game {

/// So many of one thing that the shop sells. The same value grants it and describes it, so that no tile can promise
/// anything but what it gives.
struct Goods {
    enum class Kind {
        BossMoney,
        Diamonds,
        PowerUp,
        InstantCash,
        InstantBullets,
        RareSafe,
        LegendarySafe,
        MasterKey,
        LegendaryKey,
        CommonChest,
        RareChest,
        EpicChest,
        LegendaryChest,
        CommonCardPack,
        RareCardPack,
        EpicCardPack,
        LegendaryCardPack,
        Ticket,
        MysteryBoost,
        SuperMysteryBoost
    };

    Kind kind = Kind::BossMoney;
    int amount = 1;
    /// Power-ups and vouchers stack in the inventory by this name.
    std::string_view name{};
    std::chrono::seconds duration{};
    int factor = 0;

    static Goods powerUp(std::string_view name, int factor, std::chrono::seconds duration, int amount = 1) {
        return {Kind::PowerUp, amount, name, duration, factor};
    }
    static Goods instantCash(std::string_view name, std::chrono::seconds duration) {
        return {Kind::InstantCash, 1, name, duration};
    }
    static Goods instantBullets(std::string_view name, std::chrono::seconds duration, int amount = 1) {
        return {Kind::InstantBullets, amount, name, duration};
    }

    /// It does not save.
    void grant() const;

    /// The address of its sprite.
    std::string picture() const;
    /// What one of them is called: "Rare Safe", "10x Income for 15m".
    std::string title() const;
    /// With their number, if they are several: "3 Legendary Safe".
    std::string description() const;
    /// The ground of its tile: "Common", "Rare", "Epic" or "Legendary".
    std::string_view rarity() const;
};

} // namespace game
