/*
 * Works out what a city's businesses earn and how far the player has unlocked them. While a hub
 * runs, the rates are summed and the sum is remembered for the location; without a hub the
 * remembered sum is handed back. The unlock search builds ids from a letter and a city number and
 * stops at the first unavailable one.
 */
#include "game/idle/overview/IdleCashProgressController.h"

#include "engine/base/EnumNames.h"
#include "game/foundation/state/GameManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/idle/IdleManager.h"

namespace game {

IdleNumber IdleCashProgressController::getTotalIdleCashForLocation(Location location) {
    if (!IdleManager::current()) return GetIdleCashForLocation(location);
    if (!isCity(location))
        VexLogger::Error("Didnt found location string ending for location = " + engine::enumName(location));

    double sum = 0;
    for (const char letter : businessLetters)
        sum += getIdleCashOfScene(businessId(letter, isCity(location) ? location : Location::Location1));
    return lastCalculatdLocationIdleCash[location] = sum;
}

IdleNumber IdleCashProgressController::GetIdleCashForLocation(Location location) {
    return lastCalculatdLocationIdleCash[location];
}

double IdleCashProgressController::getIdleCashOfScene(std::string_view sceneId) {
    const auto hub = IdleManager::current();
    if (!hub) return 0;
    // The active business is read live from the hub, the others from their scene info.
    if (sceneId == GameManager::getActiveSceneId()) return hub->getCurrentIdleCash();

    const SceneInfo* business = GameManager::getSceneInfo(sceneId);
    return business ? business->IdleCash : IdleNumber();
}

std::string IdleCashProgressController::getLastUnlockedLocationInCity(int city) {
    // The answer while the city's first business is locked: for city 3, the last letter with a 2.
    std::string last = businessLetters.back() + std::to_string(city - 1);
    for (const char letter : businessLetters) {
        const std::string next = letter + std::to_string(city);
        if (!GameManager::isSceneAvailable(next)) return last;
        last = next;
    }
    return {};
}

std::string IdleCashProgressController::getLastUnlockedLocationInGame() {
    // An empty string means a complete city, so the first incomplete one in the order of `cities`
    // decides.
    for (const Location city : cities) {
        std::string last = getLastUnlockedLocationInCity(static_cast<int>(city));
        if (!last.empty()) return last;
    }
    return std::string(firstSceneId);
}

} // namespace game
