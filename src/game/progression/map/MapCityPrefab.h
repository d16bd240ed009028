#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/progression/map/Viewpoint.h"

namespace game {

class CityMapController;
class MapCanvas;

/// One city on the map: from afar a marker, from near its streets, and over those its battle map.
class MapCityPrefab : public engine::Component {
public:
    static void describe(engine::Binding<MapCityPrefab>& bind);

    Location city() const { return static_cast<Location>(cityNumber); }
    MapCanvas& canvas() const;
    CityMapController& cityMap() const;
    /// As much of the city as the screen takes, around that business or around its middle.
    Viewpoint viewOver(std::string_view sceneId) const;

    /// From 0, the marker alone, to 1, the streets alone.
    float zoom() const { return streetsShown; }
    void SetZoom(float value);
    /// From 0, with the country at its farthest, to 1.
    void SetScale(float value) const;
    /// The marker's button and labels.
    void setInteractable(bool interactable) const;
    /// The smallest that its marker's keys draw it in the country, where a world unit is a screen unit.
    float leastMarkerScale() const;

    bool battleMapActive() const { return showsBattleMap; }
    void BattleMapActive(bool state);
    void ToggleBattleMap() { BattleMapActive(!showsBattleMap); }
    /// For the key frame that ends the battle map's fade.
    void DeactivateBattleMapObject() const;

private:
    int cityNumber = 1;
    engine::Curve markerScale;
    float streetsShown = 0;
    bool showsBattleMap = false;
};

} // namespace game
