#pragma once

#include "game/idle/state/IdleType.h"

#include <map>
#include <string>

namespace game {

/// Fixed values that stand in for a unit's computed ones, for trying out a balance. Normal play has none.
class ValueOverrides {
public:
    std::map<IdleTypeIds, double> values;

    /// Takes over what the secure preferences hold for the unit of that title, or deletes it there.
    void load(const std::string& unitTitle, bool deleteStored);
    void makePersistent(const std::string& unitTitle, bool addValue) const;
};

} // namespace game
