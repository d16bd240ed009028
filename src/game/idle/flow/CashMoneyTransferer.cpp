#include "game/idle/flow/CashMoneyTransferer.h"

#include "engine/graphics/Canvas.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/BackStack.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/FirstLessons.h"
#include "game/idle/IdleManager.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {

namespace {

constexpr int mostCoinsShown = 5;

/// They would fly over an open panel, so there are none then.
void flyCoins(engine::Vec2 screenPoint, int coins) {
    const auto counter = scripts<GameSceneManager>().getCashTransform();
    const auto flights = counter ? counter->find<AnimateRewardsScript>() : nullptr;
    if (!flights || !backStack().isEmpty()) return;

    // A business that delivers pays on every floor, and far more often.
    flights->AnimateReward(IdleManager::current()->isDeliverMode() ? 1 : std::min(coins, mostCoinsShown), screenPoint);
}

} // namespace

void CashMoneyTransferer::transferMoneyToCash(engine::Vec2 screenPoint, double money, double boostFactor, int coins) {
    if (firstLessons::step() == firstLessons::earningCash) platform::preferences().setInt("CashEarned", 1);
    GameManager::addCashMoney(money * boostFactor);
    flyCoins(screenPoint, coins);
}

void CashMoneyTransferer::transferMoneyToCash(const engine::Object& from, double money, double boostFactor, int coins) {
    transferMoneyToCash(engine::screenRectOf(from).center(), money, boostFactor, coins);
}

} // namespace game
