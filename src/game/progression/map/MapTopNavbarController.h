#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"

namespace game {

/// The bar above a city's map: its cash, what it earns, and the boss money.
class MapTopNavbarController : public engine::Component {
public:
    void initTopNavBar(Location location) const;
};

/// "1.5K/s".
std::string cashRateText(double cashPerSecond);

} // namespace game
