/*
 * Shows the earnings before and after the factor, and on exit has `OfflineManager` pay them. The
 * amounts passed in are only displayed: the payment uses the waiting sum and the stored answer, so
 * the caller must pass the same values.
 */
#include "game/idle/offline/CollectBoostRewards.h"

#include "engine/effects/ParticleSystem.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/CoinChanger.h"
#include "game/idle/offline/OfflineManager.h"
#include <fmt/format.h>

namespace game {

using engine::Text;

ENGINE_COMPONENT(CollectBoostRewards);

void CollectBoostRewards::InitInstance(double earnings, int factor) {
    get<Text>("CashBeforeBoost").setText(shortAmount(earnings));
    get<Text>("Reward/AmountText").setText(shortAmount(earnings * factor));
    get<Text>("Explanation")
        .setText(localize("1620", fmt::format(" <size=75><color=oxbloodLight>{}x</color></size> ", factor)));
    get<engine::ParticleSystem>("Coins").setSprite(CoinChanger::coinOf(GameManager::getCurrentLocation()));
    // Shown for a tripled sum, not for a doubled one.
    child("GoldBorder").setActive(factor >= 3);
}

void CollectBoostRewards::OnExitButtonClicked() {
    closePanel();
    OfflineManager::payWaitingEarnings();
}

} // namespace game
