/*
 * Keeps the player's instant bullets as stacks, one for each name added, and passes the list to
 * and from the game save through hooks.
 */
#include "game/fightmodes/bullets/InstantBulletsManager.h"

#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"

#include <algorithm>

namespace game {

namespace {

void writeItems(GameSaveData& save) {
    save.savedAvailableBulletItemsList = InstantBulletsManager::availableItemsList;
}

void readItems(const GameSaveData& save) {
    InstantBulletsManager::availableItemsList = save.savedAvailableBulletItemsList;
}

const AddSaveHooks saveHooks({.writeGameSave = &writeItems, .readGameSave = &readItems});

} // namespace

void InstantBulletsManager::addItemToList(const InstantBullets& item) {
    const auto stack = std::ranges::find(availableItemsList, item.name, &InstantBullets::name);
    if (stack == availableItemsList.end()) {
        availableItemsList.push_back(item);
    } else {
        // Only the amount grows: 2 and 3 make 5. The stack keeps the duration it was first added
        // with.
        stack->amount += item.amount;
    }
}

std::optional<InstantBullets> InstantBulletsManager::useInstantCashItemInList(std::string_view name) {
    const auto stack = std::ranges::find(availableItemsList, name, &InstantBullets::name);
    if (stack == availableItemsList.end()) return std::nullopt;

    // Copied before the stack may be erased, since erasing it invalidates the iterator. Its amount
    // is 1, whatever the stack held.
    const InstantBullets used{stack->name, 1, stack->durationInSeconds};
    if (--stack->amount <= 0) availableItemsList.erase(stack);
    return used;
}

} // namespace game
