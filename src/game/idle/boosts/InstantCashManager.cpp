/*
 * Keeps the player's vouchers as stacks keyed by name, adding to them and taking single vouchers
 * off. The save hooks copy the whole list into the game save and back, so loading replaces what
 * was in memory.
 */
#include "game/idle/boosts/InstantCashManager.h"

#include "engine/base/State.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"

#include <algorithm>

namespace game {

namespace {

void writeVouchers(GameSaveData& save) {
    save.savedAvailableItemsList = InstantCashManager::getInstance().availableItemsList;
}

void readVouchers(const GameSaveData& save) {
    InstantCashManager::getInstance().availableItemsList = save.savedAvailableItemsList;
}

const AddSaveHooks saveHooks({.writeGameSave = &writeVouchers, .readGameSave = &readVouchers});

} // namespace

InstantCashManager& InstantCashManager::getInstance() {
    static auto& instance = engine::state<InstantCashManager>();
    return instance;
}

void InstantCashManager::addItemToList(const InstantCash& item) {
    // A known name only raises the amount, and the stack keeps its first duration: 2 vouchers of
    // 3600 seconds plus 1 of 7200 become 3 of 3600.
    const auto stack = std::ranges::find(availableItemsList, item.name, &InstantCash::name);
    if (stack != availableItemsList.end())
        stack->amount += item.amount;
    else
        availableItemsList.push_back(item);
}

std::optional<InstantCash> InstantCashManager::useInstantCashItemInList(std::string_view name) {
    const auto stack = std::ranges::find(availableItemsList, name, &InstantCash::name);
    if (stack == availableItemsList.end()) return std::nullopt;

    // Copied before the stack is touched, because `erase` below invalidates the iterator. The
    // returned voucher has an amount of 1, whatever was left in the stack.
    const InstantCash used(stack->name, 1, stack->durationInSeconds);
    if (--stack->amount < 1) availableItemsList.erase(stack);
    return used;
}

} // namespace game
