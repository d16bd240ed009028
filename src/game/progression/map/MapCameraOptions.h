#pragma once

#include "engine/base/State.h"
#include "game/foundation/state/Location.h"

namespace game {

/// Where the map is to open. Whoever switches to it says so first; the camera uses the request once.
struct MapCameraOptions {
    /// Starts over the city and draws back to the country.
    bool zoomToWorldMap = false;
    /// The city stays a marker.
    bool zoomWithoutCityMap = false;
    bool goToBattleMap = false;
    /// With the battle map: opens the panel of the business in the preference "BattleMapPanelToOpen".
    bool openPrestigePanelOnEnter = false;
    /// `UnknownLocation` stands for the city of the active business.
    Location optionalTargetLocation = Location::UnknownLocation;
    /// The business over which the camera starts, if any.
    std::string sceneId{};

    static MapCameraOptions& GetInstance() {
        static auto& instance = engine::state<MapCameraOptions>();
        return instance;
    }
    static void SetCameraOptions(MapCameraOptions options) { GetInstance() = std::move(options); }
    static void ResetCameraOptions() { SetCameraOptions({}); }
};

} // namespace game
