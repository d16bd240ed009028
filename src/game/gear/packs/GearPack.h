#pragma once

#include "engine/base/Record.h"
#include "game/foundation/state/Location.h"

namespace game {

/// The card pack that one city sells. The shop store saves it.
struct GearPack {
    /// Paid purchases at the present level.
    int amount = 0;
    Location location = Location::Location1;
    int level = 0;

    SAVED_FIELDS(amount, location, level)
};

} // namespace game
