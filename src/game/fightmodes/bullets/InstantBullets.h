#pragma once

#include "engine/base/Record.h"

namespace game {

/// A stack of items, each of which grants at once the bullets that are produced in that time.
struct InstantBullets {
    std::string name;
    int amount = 0;
    float durationInSeconds = 0;
    SAVED_FIELDS(name, amount, durationInSeconds)
};

} // namespace game
