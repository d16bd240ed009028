#include "game/idle/boosts/BoostsInfoPanelController.h"

#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/values/Bonuses.h"

namespace game {

ENGINE_COMPONENT(BoostsInfoPanelController);

void BoostsInfoPanelController::update() {
    if (tickTimer.tick()) show();
}

void BoostsInfoPanelController::show() {
    // The skills are in the total already: the plate shows them twice, but they pay once.
    const double factor = IdleManager::current()->getTotalBoostsFactor(true, true) * bonuses::incomeSkills();
    if (std::exchange(shownFactor, factor) != factor)
        get<engine::Text>("BoostFactorText").setText("x" + engine::formatNumber(factor, "0.0"));
}

} // namespace game
