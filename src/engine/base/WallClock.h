#pragma once

#include "engine/base/DateTime.h"

#include <string>

namespace engine {

/// The time of day: the machine's clock, or the simulated one that `clock()` sets and moves. A player can set it to
/// anything, so within the game only the game's own clock reads it, and the layers' check holds every other file of
/// the game to that: this header is included nowhere else there, nor in any header that they could include.
class WallClock {
public:
    static DateTime utcNow();
    static DateTime localNow();
    /// The boot clock: the real time since the machine started, suspend included, which no setting moves.
    static TimeSpan bootNow();
    /// Names the start of the machine that `bootNow` counts from: another after each restart of the machine. Where the
    /// machine names none, or keeps no boot clock, it names this run alone (until a reset of the game's state), so
    /// that within a run the count still holds and every other run is taken for another start of the machine.
    static std::string bootId();
};

} // namespace engine
