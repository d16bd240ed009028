#pragma once

#include "game/idle/boosts/InstantCash.h"

#include <optional>
#include <vector>

namespace game {

/// The player's instant-cash vouchers. They are saved with the game.
class InstantCashManager {
public:
    static InstantCashManager& getInstance();

    /// One entry for each name, in the order in which the names first came.
    std::vector<InstantCash> availableItemsList;

    /// Gives the player `item.amount` vouchers. It does not save.
    void addItemToList(const InstantCash& item);
    /// Takes one voucher of that name away and returns it; nothing if there is none.
    std::optional<InstantCash> useInstantCashItemInList(std::string_view name);
};

} // namespace game
