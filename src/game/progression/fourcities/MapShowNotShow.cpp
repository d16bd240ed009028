/*
 * Shows one city's map with its marker and hides the others, either on request or when a
 * preference announces a newly unlocked city.
 */
#include "game/progression/fourcities/MapShowNotShow.h"

#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(MapShowNotShow);

void MapShowNotShow::describe(engine::Binding<MapShowNotShow>& bind) {
    ENGINE_BIND(maps, markers, showMap);
}

void MapShowNotShow::start() {
    locationShown = GameManager::getCurrentLocation();
}

void MapShowNotShow::update() {
    if (platform::preferences().getInt("ChicagoUnlocked") != 1) return;
    // Cleared first, so the switch happens once and does not override the city the player picks
    // afterwards.
    platform::preferences().setInt("ChicagoUnlocked", 0);
    showMap(2);
}

void MapShowNotShow::showMap(int city) const {
    locationShown = static_cast<Location>(city);
    for (std::size_t index = 0; index < maps.size(); ++index) {
        // The position in the list is matched through cities, so maps and markers must follow its
        // order.
        maps[index]->setActive(cities.at(index) == locationShown);
        markers.at(index)->setActive(cities.at(index) == locationShown);
    }
}

} // namespace game
