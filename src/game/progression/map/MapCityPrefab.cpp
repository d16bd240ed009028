/*
 * Switches one city between marker, streets and battle map by driving child objects that it finds
 * by path. `MapCamera` sets zoom and marker scale while it glides, and turns the battle map off
 * before it leaves. The battle map's flag changes at once, but its object stays active until a key
 * frame ends the fade.
 */
#include "game/progression/map/MapCityPrefab.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/CanvasGroup.h"
#include "game/fightmodes/battlemap/BattleMapPrefabController.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapCanvas.h"

namespace game {

ENGINE_COMPONENT(MapCityPrefab);

void MapCityPrefab::describe(engine::Binding<MapCityPrefab>& bind) {
    ENGINE_BIND(cityNumber, markerScale, DeactivateBattleMapObject);
}

MapCanvas& MapCityPrefab::canvas() const {
    return get<MapCanvas>("MapCanvas");
}

CityMapController& MapCityPrefab::cityMap() const {
    return get<CityMapController>("MapCanvas/CityView");
}

Viewpoint MapCityPrefab::viewOver(std::string_view sceneId) const {
    const engine::Ref<engine::Object> business = sceneId.empty() ? nullptr : cityMap().find(sceneId);
    return canvas().farthestOver((business ? *business : child("MapCanvas/Middle")).worldRect().center());
}

void MapCityPrefab::SetZoom(float value) {
    streetsShown = std::clamp(value, 0.0f, 1.0f);
    // At exactly 0 the streets are switched off, not merely transparent.
    child("MapCanvas").setActive(streetsShown > 0);
    get<engine::CanvasGroup>("MapCanvas").setAlpha(streetsShown);
}

void MapCityPrefab::SetScale(float value) const {
    child("Anchor").setScale(markerScale.evaluate(std::clamp(value, 0.0f, 1.0f)));
}

/// The least of its keys. An ease that swings past them draws the marker smaller still, and the country's pages are
/// then read again with every size where a frame draws them so.
float MapCityPrefab::leastMarkerScale() const {
    // Starting from 1 caps the result: keys of 1.2 and 1.5 still give 1.
    float least = 1;
    for (const engine::Curve::Key& key : markerScale.keys())
        least = std::min(least, key.value);
    return least;
}

void MapCityPrefab::setInteractable(bool interactable) const {
    child("Anchor/GUI").setActive(interactable);
}

void MapCityPrefab::BattleMapActive(bool state) {
    // The camera's `release` calls this on each city, so a call that changes nothing must end
    // before it reaches the animator and the controller.
    if (std::exchange(showsBattleMap, state) == state) return;
    get<engine::Animator>().setBool("BattleMap", state);
    if (state) child("BattleMap").setActive(true);
    get<BattleMapPrefabController>("BattleMap").BattleMapActive(state);
}

void MapCityPrefab::DeactivateBattleMapObject() const {
    // The battle map may have been opened again during the fade, and must then stay.
    if (!showsBattleMap) child("BattleMap").setActive(false);
}

} // namespace game
