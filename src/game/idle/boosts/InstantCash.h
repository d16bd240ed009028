#pragma once

#include "engine/base/Record.h"

namespace game {

/// A stack of vouchers, each of which pays at once what the city earns in that time.
struct InstantCash {
    std::string name;
    int amount = 0;
    float durationInSeconds = 0;
    SAVED_FIELDS(name, amount, durationInSeconds)
};

} // namespace game
