/*
 * Translates between scene ids such as "B3", scene names such as "Scene_B3" and Location values.
 * Ids are checked by form alone, a business letter followed by a city digit, while the event goes
 * by two ids, "Event" and "Scene_Event", that need their own branch. The functions keep no state
 * apart from the order list, which is built on first use.
 */
#include "game/foundation/state/Location.h"

#include "engine/core/Scenes.h"
#include "game/foundation/util/VexLogger.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view productionPrefix = "Scene_";
constexpr std::string_view shortEventId = "Event";

bool isEventId(std::string_view sceneId) {
    return sceneId == eventSceneId || sceneId == shortEventId;
}

} // namespace

std::string_view cityKey(Location city) {
    static constexpr std::array keys{"NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"};
    // Locations count from 1, so Hollywood, 3, reads index 2. A value that is no city makes at()
    // throw.
    return keys.at(static_cast<std::size_t>(city) - 1);
}

bool isBusinessId(std::string_view sceneId) {
    // The length is tested first so that both characters exist. "C3" fails on its letter, "A6" on
    // its city.
    return sceneId.size() == 2 && std::ranges::count(businessLetters, sceneId[0]) > 0 &&
           isCity(static_cast<Location>(sceneId[1] - '0'));
}

std::string businessId(char letter, Location city) {
    return letter + std::to_string(static_cast<int>(city));
}

Location locationOf(std::string_view sceneId) {
    if (isBusinessId(sceneId)) return static_cast<Location>(sceneId[1] - '0');
    if (isEventId(sceneId)) return Location::EventLocation;
    if (sceneId == "MiniGame") return Location::MiniGame;
    if (sceneId == "MapScene") return Location::MapScene;

    VexLogger::Error("Cannot retrieve Location for sceneId " + std::string(sceneId));
    return Location::UnknownLocation;
}

const std::vector<std::string>& sceneOrderList() {
    static const auto order = [] {
        std::vector<std::string> ids;
        for (const Location city : cities) {
            // Letters run inside cities, so "F1" is followed by "A2".
            for (const char letter : businessLetters)
                ids.push_back(businessId(letter, city));
        }
        ids.emplace_back(shortEventId);
        return ids;
    }();
    return order;
}

std::string sceneNameOf(std::string_view sceneId) {
    if (isEventId(sceneId)) return std::string(eventSceneId);
    return std::string(productionPrefix).append(isBusinessId(sceneId) ? sceneId : firstSceneId);
}

std::string getSceneIdFromSceneName(std::string_view sceneName) {
    if (!sceneName.starts_with(productionPrefix)) return {};
    // "Scene_B3" loses its prefix, but "Scene_Event" stays whole because that full name is itself
    // the event's id.
    return std::string(sceneName == eventSceneId ? sceneName : sceneName.substr(productionPrefix.size()));
}

std::string baseSceneName() {
    return engine::scenes().count() > 0 ? engine::scenes().base().name() : std::string();
}

} // namespace game
