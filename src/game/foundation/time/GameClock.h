#pragma once

#include "engine/base/DateTime.h"

namespace game {

/// The time that every timer, stamp and reckoning of the game reads. It is the latest time the game has seen plus the
/// real time since, counted on the machine's boot clock, which no setting moves; or the wall clock where that is
/// further on. So time passes at its real pace whatever is done to the wall clock, in front of the game or while it is
/// closed, and a clock set back and put right pays and takes nothing. After a restart of the machine the boot clock
/// counts from nothing, so the game's time is the wall clock there, or the latest time where that is further on.
///
/// Waits, countdowns and absences are reckoned in UTC. Local time only says where a calendar day or a weekend begins
/// and ends, so a change of zone moves no wait.
class GameClock {
public:
    static engine::DateTime utcNow();
    static engine::DateTime localNow();
    /// Local midnight at the start of the game's day.
    static engine::DateTime today();
    /// How far the game's time is ahead of the wall clock: while that stands behind, or for good after it ran ahead.
    static engine::TimeSpan lead();

    /// Since a UTC stamp, never less than nothing: a stamp ahead of the game's time counts as taken just now, so that a
    /// wait reckoned from it is never longer than its own length.
    static engine::TimeSpan since(engine::DateTime stamp);
    static engine::TimeSpan since(std::int64_t utcTicks) { return since(engine::DateTime(utcTicks)); }

    /// Writes down the latest time the game has seen and hands it to the disk, which play only does once a minute: for
    /// when the game is left or saves, so that a start after a restart of the machine, on a clock set back, goes on
    /// from the last moment of this run that reached the disk.
    static void writeDown();

    /// The latest stamp of a save that was read, the game's time at its last write, for a game that has read no save
    /// since it first wrote down a latest time of its own: the stamp stands for it where it is further on. A stamp past
    /// any time that the machine's clock can show is damage, and not taken. Once a save was read, it changes nothing.
    static void takeSavedStamp(engine::DateTime utcStamp);

    /// Forgets every time the game has seen, as on a machine where it never ran: for a test that sets the clock anew.
    static void forget();
};

} // namespace game
