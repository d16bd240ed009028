#pragma once

#include "game/foundation/util/IdleNumber.h"

#include <string>

namespace game {

/// What the scene "Congratulations" shows. The names stand in assets/tables/ui/Congratulations.csv.
struct CongratulationsInfo {
    std::string name;
    IdleNumber amount;
};

} // namespace game
