#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/progression/map/Viewpoint.h"

namespace game {

class MapCanvas;
class MapCityPrefab;
struct MapCameraOptions;

/// Takes the player to where the map was asked to open, and glides between the country and its cities. In between,
/// it belongs to the `MapCanvas` that is shown.
class MapCamera : public engine::Component {
public:
    static void describe(engine::Binding<MapCamera>& bind);
    /// These two throw outside the map.
    static MapCamera& current() { return *instance; }
    static MapCityPrefab& city(Location location);

    /// With no city, back to the country.
    void GoTo(std::optional<Location> destination, bool instant = false);
    /// Back to the active business.
    static void CloseMapScene();

    Viewpoint viewpoint() const { return view; }
    void moveTo(Viewpoint next);

private:
    void onCreate() override;
    void start() override;
    void onFocus(bool focused) override { hasFocus = focused; }

    engine::Routine SnapToLocation(Location location, MapCameraOptions options);
    engine::Routine ZoomOutFromLocation(Location location, bool withoutCityMap);
    engine::Routine BlendToLocation(std::optional<Location> destination, bool instant);
    void release();
    /// With no city, on the country.
    void arrive(engine::Ref<MapCityPrefab> shown, float cityZoom);
    void UpdateScale() const;
    float leastScaleOfTheCountry() const;

    static inline auto& instance = engine::state<engine::Ref<MapCamera>>();

    std::vector<engine::Ref<MapCityPrefab>> Cities;
    engine::Ref<MapCanvas> _mainMapCanvas;
    float blendTime = 1;
    engine::Curve blendCurve;

    Viewpoint view;
    /// Over the country, where leaving a city leads back to.
    Viewpoint _savedView{{0, -2.5f}, 125};
    engine::RoutineHandle move;
    bool hasFocus = true;
};

} // namespace game
