#pragma once

#include "game/foundation/state/Location.h"
#include "game/foundation/state/SceneInfo.h"

#include <map>
#include <optional>

namespace game {

struct SceneMapInfo {
    std::string SceneId;
    /// The business's name on the map.
    std::string SceneName;
};

/// What a map view shows, as it hands it to the panels that it opens.
class CurrentSceneInfosState {
public:
    CurrentSceneInfosState() = default;
    /// Throws for an id that comes twice.
    CurrentSceneInfosState(const std::vector<SceneMapInfo>& shown, const SceneInfos& infos,
                           std::vector<std::string> locationNames, Location currentLocation);

    Location getCurrentLocation() const { return currentLocation; }
    const std::vector<std::string>& GetSceneOrderList() const { return sceneOrder; }
    std::optional<std::string> getSceneName(const std::string& sceneId) const;
    bool hasSceneId(const std::string& sceneId) const { return sceneInfos.contains(sceneId); }
    /// Null for a business that is not open yet.
    const SceneInfo* GetSceneInfo(const std::string& sceneId) const;
    /// For the first three cities only.
    std::optional<std::string> getLocationName(std::string_view sceneId) const;

private:
    std::map<std::string, SceneInfo> sceneInfos;
    std::map<std::string, std::string> sceneNames;
    std::vector<std::string> sceneOrder;
    std::vector<std::string> locationNames;
    Location currentLocation = Location::Location1;
};

} // namespace game
