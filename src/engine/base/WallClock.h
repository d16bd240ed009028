#pragma once

#include "engine/base/DateTime.h"

namespace engine {

/// The time of day: the machine's clock, or the simulated one that `clock()` sets and moves. A player can set it to
/// anything, so within the game only the game's own clock reads it, and the layers' check holds every other file of
/// the game to that: this header is included nowhere else there, nor in any header that they could include.
class WallClock {
public:
    static DateTime utcNow();
    static DateTime localNow();
};

} // namespace engine
