#pragma once

#include "game/fight/lineups/EnemyCapo.h"
#include "game/foundation/state/Location.h"

/// The gangs that hold a business's floors. All businesses of a city share them.
namespace game::FloorFightValueController {

/// Floors count from 1.
LineUp GetEnemyCaposForFloor(int floorNumber, Location location);
int GetAmountOfEnemies(int floorNumber, bool isFirstLocation);

} // namespace game::FloorFightValueController
