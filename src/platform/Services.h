#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// Everything that a phone would give the game. The program, or a test, makes one and joins it to the world;
/// while it lives, the game reaches each service by a function of its header: `preferences()`, `saves()`, `http()` ...
class Services {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// True for the game that a player runs. Without it, as in tests and scripted runs, a run is the same on every
        /// machine: the device is a made-up one, nothing reaches the desktop, each request is answered on the next
        /// frame, and writes do not wait for the disk.
        bool attached = false;
        /// That of the made-up device, by its English name as "German"; attached, the machine's own counts.
        std::string language;
    };

    /// Locks the data folder and loads its settings and preferences; set the clock first. Throws std::runtime_error,
    /// with one line for the player, if the game cannot run on that folder.
    explicit Services(const Options& options);
    ~Services();

    /// From now on the current world updates the services at the start of each frame, and shows the purchase sheet and
    /// the title card over its scenes.
    void joinWorld();
    /// One frame's work, for a test without a world. All answers are given in here.
    void update();
    /// After the game has handled a pause or quit: puts all that is unwritten on the disk, and waits until it is there.
    void flush();
    /// After the game has handled quit: lets its last requests finish, for a few seconds at most, and flushes.
    void finish();

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

} // namespace platform
