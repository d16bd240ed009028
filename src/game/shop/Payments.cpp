/*
 * Pays a price in boss money or cash in two steps: the balance is checked first, and only then is
 * the amount removed. When it falls short, nothing is taken, the matching panel is loaded over the
 * current scene and the caller gets false, so goods may be handed out only on true.
 */
#include "game/shop/Payments.h"

#include "game/foundation/scenes/SceneChangeManager.h"
#include "game/foundation/state/GameManager.h"

namespace game {

bool payBossMoney(double price, BossMoneyPurchase purpose, bool blockade) {
    if (!GameManager::hasEnoughBossMoneyToRemove(price)) {
        showNotEnoughBossMoney();
        return false;
    }
    GameManager::removeBossMoney(price, purpose, true, blockade);
    return true;
}

bool payCash(double price) {
    if (!GameManager::hasEnoughCashMoneyToRemove(price)) {
        showNotEnoughCash();
        return false;
    }
    GameManager::removeCashMoney(price);
    return true;
}

void showNotEnoughBossMoney() {
    SceneChangeManager::LoadSceneAdditive("NotEnoughBossMoney");
}

// The scene is called `NotEnoughMoney`, unlike the function that opens it.
void showNotEnoughCash() {
    SceneChangeManager::LoadSceneAdditive("NotEnoughMoney");
}

} // namespace game
