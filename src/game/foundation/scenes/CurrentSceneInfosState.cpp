/*
 * Copies the businesses on a map into lookup tables once, at construction, and answers the panels'
 * questions from them. Names cover every business shown, infos only those also listed as open, so
 * a business can have a name and yet no info.
 */
#include "game/foundation/scenes/CurrentSceneInfosState.h"

#include <stdexcept>

namespace game {
namespace {

template <class Value>
void addOnce(std::map<std::string, Value>& map, const std::string& sceneId, const Value& value) {
    if (!map.try_emplace(sceneId, value).second) throw std::invalid_argument(sceneId + " is listed twice");
}

} // namespace

CurrentSceneInfosState::CurrentSceneInfosState(const std::vector<SceneMapInfo>& shown, const SceneInfos& infos,
                                               std::vector<std::string> locationNames, Location currentLocation)
    : locationNames(std::move(locationNames)), currentLocation(currentLocation) {
    for (const SceneMapInfo& business : shown) {
        sceneOrder.push_back(business.SceneId);
        addOnce(sceneNames, business.SceneId, business.SceneName);
    }
    for (const SceneInfo& info : infos) {
        // Infos for businesses not shown are dropped before the duplicate check, so a repeated one
        // among them does not throw.
        if (sceneNames.contains(info.SceneId)) addOnce(sceneInfos, info.SceneId, info);
    }
}

std::optional<std::string> CurrentSceneInfosState::getSceneName(const std::string& sceneId) const {
    return sceneNames.contains(sceneId) ? std::optional(sceneNames.at(sceneId)) : std::nullopt;
}

const SceneInfo* CurrentSceneInfosState::GetSceneInfo(const std::string& sceneId) const {
    // The pointer leads into this object's own map and must not outlive it.
    return hasSceneId(sceneId) ? &sceneInfos.at(sceneId) : nullptr;
}

std::optional<std::string> CurrentSceneInfosState::getLocationName(std::string_view sceneId) const {
    if (sceneId.size() != 2 || sceneId[1] < '1' || sceneId[1] > '3') return std::nullopt;
    // The second character picks the name: '2' gives index 1. With too few names, at throws
    // std::out_of_range.
    return locationNames.at(static_cast<std::size_t>(sceneId[1] - '1'));
}

} // namespace game
