#pragma once

#include "engine/base/State.h"
#include "game/fightmodes/bullets/InstantBullets.h"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The instant bullets that the player owns. They live in the game save, which nothing here writes.
class InstantBulletsManager {
public:
    static inline auto& availableItemsList = engine::state<std::vector<InstantBullets>>();

    /// Joins the stack of that name, if there is one.
    static void addItemToList(const InstantBullets& item);
    /// Takes one off that stack, and answers it.
    static std::optional<InstantBullets> useInstantCashItemInList(std::string_view name);
};

} // namespace game
