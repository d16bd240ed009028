/*
 * Fills the bar with one city's figures in a single pass. The texts stay as they were set until
 * initTopNavBar runs again.
 */
#include "game/progression/map/MapTopNavbarController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/util/CoinChanger.h"

namespace game {

ENGINE_COMPONENT(MapTopNavbarController);

void MapTopNavbarController::initTopNavBar(Location location) const {
    get<engine::Text>("IDLE CASH/Text").setText(cashRateText(GameManager::getTotalIdleCashOfLocation(location)));
    get<engine::Text>("Money/Text").setText(shortAmount(GameManager::getCashMoney(location)));
    // Boss money is one sum for all cities, so it takes no location, and it is written out in
    // full.
    get<engine::Text>("BossMoney/Text").setText(std::to_string(GameManager::getBossMoney()));
    get<engine::Image>("Money/Icon").setSprite(CoinChanger::coinOf(location));
    get<engine::Text>("CityName/Text").setText(cityName(location));
}

std::string cashRateText(double cashPerSecond) {
    return shortAmount(cashPerSecond) + localize("perSecond");
}

} // namespace game
