/*
 * Renders one business's hexagon of the battle map into this object's image. show() picks the
 * camera and hides the city's other parts, and lateUpdate() then draws a new picture each frame.
 */
#include "game/progression/map/TerritoryView.h"

#include "engine/graphics/Camera.h"
#include "game/fightmodes/battlemap/BattleMapPrefabController.h"
#include "game/foundation/Foundation.h"
#include "game/progression/map/CityMapController.h"
#include "game/progression/map/MapCamera.h"
#include "game/progression/map/MapCityPrefab.h"

namespace game {

ENGINE_COMPONENT(TerritoryView);

void TerritoryView::show(std::string_view sceneId, bool withPrestiges) {
    const MapCityPrefab& city = MapCamera::city(locationOf(sceneId));
    const auto& battleMap = city.get<BattleMapPrefabController>("BattleMap");
    hexagonCamera = battleMap.hexagonCameraOf(sceneId);
    // Undoes the battle map's own scale: at a scale of 0.5 the zoom becomes 2.
    hexagonCamera->setZoom(1 / battleMap.object().worldScale().x);

    for (const auto& business : city.cityMap().object().children())
        business->setActive(business->name() == sceneId);
    for (const auto& part : battleMap.child("Locations").children()) {
        const bool isLeftOut = !withPrestiges && part->name().ends_with("Prestige");
        // Parts are told apart by the start of their name. This loop switches off but never on.
        if (!part->name().starts_with(sceneId) || isLeftOut) part->setActive(false);
    }
}

// Until show() has set the camera there is nothing to render.
void TerritoryView::lateUpdate() {
    if (hexagonCamera) get<engine::Image>().setSprite(hexagonCamera->render());
}

} // namespace game
