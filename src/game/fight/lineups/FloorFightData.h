#pragma once

#include "game/foundation/state/Location.h"

namespace game {

/// The floor that the next floor fight is about.
struct FloorFightData {
    enum class FloorFightType {
        Unlock,
        BoostFight10,
        BoostFight25,
        BoostFight50,
        BoostFight100,
        BoostFight200,
        BoostFight300,
        BoostFight400,
        BoostFight500,
        BoostFight600,
        BoostFight700,
        BoostFight800,
    };

    Location location = Location::Location1;
    /// From 1.
    int floorNumber = 1;
    FloorFightType floorFightType = FloorFightType::Unlock;
};

} // namespace game
