/*
 * Prices floors, blockades, businesses and cities for the idle game from fixed tables, scaled by
 * bonuses. A floor index becomes a position, the position becomes a blockade number, and that
 * number picks the cash and waiting time of a blockade. The waiting time in turn sets the price in
 * boss money for skipping what is left of it. Business prices come from a second table by city and
 * letter, and a city's price is read through the same lookup.
 */
#include "engine/base/Numbers.h"
#include "game/foundation/Scripts.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/idle/IdleManager.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/idle/units/FloorIdle.h"
#include "game/idle/values/Bonuses.h"
#include "game/shop/ShopItemsManager.h"

#include <fmt/format.h>

namespace game {

namespace {

struct Blockade {
    double cash = 0;
    float seconds = 0;
};

// Positions 5, 10, 15, 20 and 25 carry the five blockades below, so a longer table is needed
// before a blockade at position 30 has a price.
constexpr int floorsBetweenBlockades = 5;
constexpr std::array<Blockade, 5> blockades{
    {{2.4e8, 3600}, {1.53e16, 14400}, {3.68e25, 43200}, {1.76e37, 64800}, {1.47e53, 86400}}};

/// A row for each city, in the order of `businessLetters`. A city opens for the price of its first business.
constexpr std::array<std::array<double, 5>, 5> businessPrices{{
    {0, 7.6e19, 6e24, 2.45e29, 4.91e35},
    {7.37e36, 4.6e20, 5.89e25, 3.24e30, 4.12e36},
    {1.59e38, 1.72e21, 1.47e26, 6.45e30, 7.37e36},
    {2.75e38, 2.3e21, 1.84e26, 7.37e30, 7.37e36},
    {2.75e38, 2.3e21, 1.84e26, 7.37e30, 7.37e36},
}};

// Negative indices count down from -1, so -1 becomes 0 and -6 becomes 5; an index of 0 or more is
// its own position.
int positionOf(int thisIdle) {
    return thisIdle < 0 ? -thisIdle - 1 : thisIdle;
}

/// Nothing past the last blockade of the table.
std::optional<Blockade> blockadeAt(int thisIdle) {
    // Numbers start at 1 and the array at 0. Position 4 gives number 0 and position 30 gives 6,
    // and both yield nothing.
    const int number = IdleManager::getBlockadeNumber(thisIdle);
    if (number < 1 || number > std::ssize(blockades)) return std::nullopt;
    return blockades.at(static_cast<std::size_t>(number - 1));
}

} // namespace

double IdleManager::getUnlockCash(int thisIdle) const {
    return getFloorIdle(thisIdle)->getIdleValue(IdleTypeIds::UNLOCK_CASH, 0);
}

int IdleManager::getUnlockSuperCash(int thisIdle) const {
    return engine::roundToInt(getFloorIdle(thisIdle)->getIdleValue(IdleTypeIds::UNLOCK_SUPER_CASH, 0));
}

// Position 0 is excluded by hand because 0 % 5 is 0 as well.
bool IdleManager::FloorNeedsBlockade(int thisIdle) {
    const int position = positionOf(thisIdle);
    return position > 0 && position % floorsBetweenBlockades == 0 && !ShopItemsManager::blockadeRemover;
}

// Integer division gives positions 5 to 9 the number 1, so the number alone doesn't tell that a
// floor has a blockade; FloorNeedsBlockade does.
int IdleManager::getBlockadeNumber(int thisIdle) {
    return positionOf(thisIdle) / floorsBetweenBlockades;
}

// A floor without a table entry costs 0. With both bonus factors at 1, the first blockade costs
// 2.4e8, and 1.2e9 in Location4.
IdleNumber IdleManager::getCashMoneyNeededForUnblocking(int thisIdle) {
    const double city = GameManager::getCurrentLocation() == Location::Location4 ? 5 : 1;
    const double cash = blockadeAt(thisIdle).value_or(Blockade{}).cash;
    return cash / bonuses::blockadeCost() * getSuperManagerFactorForbarrierCost() * city;
}

double IdleManager::getSuperManagerFactorForbarrierCost() {
    return SuperManagerController::passiveFactorIn(GameSceneManager::GetSceneId(),
                                                   ManagerObject::Effect::ReduceBlockadeCosts);
}

// The skill bonus divides the time: 3600 seconds at a bonus of 2 become 1800. Without a table
// entry the result is 0, and an error is logged.
float IdleManager::getSecondsNeededForUnblocking(int thisIdle) {
    const std::optional<Blockade> blockade = blockadeAt(thisIdle);
    if (!blockade) {
        VexLogger::Error(
            fmt::format("getBossMoneyNeededForUnblocking(Floor {}) : no value for blockage number {} available!",
                        thisIdle, getBlockadeNumber(thisIdle)));
        return 0;
    }
    return blockade->seconds / static_cast<float>(bonuses::blockadeTime());
}

double IdleManager::getBossMoneyNeededForUnblocking(int thisIdle) {
    // One boss money stands for one minute still to wait: 3600 seconds needed with 1800 counted
    // leave 30.
    const float minutes =
        (getSecondsNeededForUnblocking(thisIdle) - scripts<GameSceneManager>().getBlockadeTime()) / 60;
    return engine::roundEven(static_cast<double>(minutes));
}

IdleNumber IdleManager::getSceneUnlockCosts(std::string_view sceneId) {
    if (!isBusinessId(sceneId)) return 0;

    // The letter's place in businessLetters is the column, so the order of the letters and of the
    // table's columns must stay the same. The row is the location's number less one.
    const auto column = std::ranges::find(businessLetters, sceneId.front()) - businessLetters.begin();
    return businessPrices.at(static_cast<std::size_t>(locationOf(sceneId)) - 1).at(static_cast<std::size_t>(column));
}

IdleNumber IdleManager::getLocationUnlockCosts(Location location) {
    return isCity(location) ? getSceneUnlockCosts(businessId('A', location)) : IdleNumber();
}

// Gives the city before this one. The first city has none before it, so it is turned away together
// with places that aren't cities.
Location IdleManager::getLocationUnlockCostsLocation(Location location) {
    if (!isCity(location) || location == Location::Location1) return Location::UnknownLocation;
    return static_cast<Location>(static_cast<int>(location) - 1);
}

} // namespace game
