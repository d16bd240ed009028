/*
 * Builds the enemy line-up for a floor from the table of its city. The floor picks the row, the
 * row gives the number of bosses and the two healths, and the first city's early floors cut the
 * full gang down.
 */
#include "game/fight/lineups/FloorFightValueController.h"

#include "engine/base/EnumNames.h"
#include "game/fight/CapoField.h"
#include "game/fight/lineups/FightTables.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

namespace game::FloorFightValueController {
namespace {

enum Column : std::size_t { Bosses = 0, BossHealth = 3, NormalHealth = 4 };

constexpr std::array enemiesOnFirstFloors{1, 1, 3, 4, 4};

std::string GetFileNameFromLocation(Location location) {
    // Anything but a city is logged and uses the first city's table, so a line-up still comes out.
    if (!isCity(location)) {
        VexLogger::Error(fmt::format("Didnt found location for {}", engine::enumName(location)));
        location = Location::Location1;
    }
    return fmt::format("{}UnlockAndBoostFightExport", cityKey(location));
}

} // namespace

LineUp GetEnemyCaposForFloor(int floorNumber, Location location) {
    const engine::CsvRow& row = FightTables::row(GetFileNameFromLocation(location), floorNumber - 1);
    const LineUp gang = fullLineUp(row.integer(Bosses), EnemyCapo::ofHealth(row.number(BossHealth), true),
                                   EnemyCapo::ofHealth(row.number(NormalHealth)));
    // Keeps the tail of the gang: floor 3 of the first city keeps the last 3. The count must not
    // exceed the gang's size.
    return {gang.end() - GetAmountOfEnemies(floorNumber, location == Location::Location1), gang.end()};
}

int GetAmountOfEnemies(int floorNumber, bool isFirstLocation) {
    // In the first city floor 2 gives 1, floor 5 gives 4 and floor 6 a full side.
    if (!isFirstLocation || floorNumber > std::ssize(enemiesOnFirstFloors)) return CapoField::perSide;
    return enemiesOnFirstFloors.at(static_cast<std::size_t>(std::max(floorNumber, 1) - 1));
}

} // namespace game::FloorFightValueController
