#pragma once

#include "engine/base/DateTime.h"

namespace game {

/// The time that every timer, stamp and reckoning of the game reads, made from the machine's clock so that it never
/// runs backwards. When the machine's clock is found behind the latest time the game has seen, the game keeps the
/// difference and runs on from that time at the machine's pace, across starts too; once the machine's clock is back
/// where it was found behind, the difference is dropped. So setting the clock back pays nothing, putting it right again
/// pays nothing, and a clock that ran ahead and is put right goes on from where the game was.
///
/// Waits, countdowns and absences are reckoned in UTC. Local time only says where a calendar day or a weekend begins
/// and ends, so a change of zone moves no wait.
class GameClock {
public:
    static engine::DateTime utcNow();
    static engine::DateTime localNow();
    /// Local midnight at the start of the game's day.
    static engine::DateTime today();
    /// How far the game's time is ahead of the machine's while the machine's clock stands behind.
    static engine::TimeSpan lead();

    /// Since a UTC stamp, never less than nothing: a stamp ahead of the game's time counts as taken just now, so that a
    /// wait reckoned from it is never longer than its own length.
    static engine::TimeSpan since(engine::DateTime stamp);
    static engine::TimeSpan since(std::int64_t utcTicks) { return since(engine::DateTime(utcTicks)); }

    /// Writes down the latest time the game has seen, which play only does once a minute: for when the game is left,
    /// so that a start after the machine's clock was set back goes on from the last moment of this run.
    static void writeDown();

    /// Forgets every time the game has seen, as on a machine where it never ran: for a test that sets the clock anew.
    static void forget();
};

} // namespace game
