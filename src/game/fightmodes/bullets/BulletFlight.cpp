/*
 * Looks for a bullet counter in two places and lets the first one found play the flight; without a
 * counter nothing happens.
 */
#include "game/fightmodes/bullets/BulletFlight.h"

#include "game/foundation/Foundation.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {

void flyBullets(int icons, const engine::Object& from) {
    for (const std::string_view path : {"BulletCurrency", "Canvas/Game_UI/Top/CurrencyPanel/BULLETS"}) {
        if (const auto counter = engine::findComponent<AnimateRewardsScript>(path)) {
            counter->AnimateReward(icons, from);
            return;
        }
    }
}

} // namespace game
