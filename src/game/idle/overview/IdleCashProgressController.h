#pragma once

#include "engine/base/State.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/util/IdleNumber.h"

#include <map>

namespace game {

/// The cash rates of businesses and cities, for profiles, statistics and rewards.
class IdleCashProgressController {
public:
    /// Summed anew in a business; anywhere else, the sum as it last was.
    static IdleNumber getTotalIdleCashForLocation(Location location);
    /// The last sum; 0 if there was none.
    static IdleNumber GetIdleCashForLocation(Location location);
    /// 0 outside a business, and for one that is locked.
    static double getIdleCashOfScene(std::string_view sceneId);

    /// Empty for a city that is complete; for one not begun, the last business of the city before.
    static std::string getLastUnlockedLocationInCity(int city);
    static std::string getLastUnlockedLocationInGame();

private:
    static inline auto& lastCalculatdLocationIdleCash = engine::state<std::map<Location, IdleNumber>>();
};

} // namespace game
