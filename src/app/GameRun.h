#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DateTime;
class World;
} // namespace engine
namespace game::DevTools {
struct Tool;
}
namespace platform {
class Services;
}
namespace server {
class Server;
}

namespace app {

/// One run of the game on a data folder: platform, embedded server and world, wired together. The window and the play
/// driver both operate one of these. Set the clock and the seed first.
class GameRun {
public:
    static constexpr std::string_view noServer = "none";

    struct Options {
        std::filesystem::path dataFolder;
        /// An address, or `noServer`. If empty: the one in the settings, or else a server inside this process.
        std::string server;
        /// Whether it may reach the desktop and take the machine's time over things.
        bool attached = false;
        /// Without this no scene is loaded, for a caller that brings its own.
        bool boot = true;
        /// The language of the machine, for one that is not attached: see platform::Services.
        std::string language;
    };

    /// Throws, with one line for the player, if the game cannot run on that folder.
    explicit GameRun(const Options& options);
    /// A simulator plays alone: with no server and none of the game's scenes.
    static Options forSimulator(Options options);
    ~GameRun();

    /// Runs a frame, unless the game is minimised: then it only moves the requests on, waiting a little for the
    /// network while some are under way.
    void step(double realSeconds);
    /// Runs a simulator's frames as fast as they go, and returns what its labels show.
    std::vector<std::string> simulate(const game::DevTools::Tool& tool);
    void setMinimised(bool minimised);
    bool isMinimised() const;
    /// Whether requests are under way, which a minimised game must still see to their end.
    bool isSending() const;
    /// Lets the game save and send what it must. No frame runs afterwards.
    void quit();
    bool hasQuit() const { return quitted; }

private:
    void connect(const Options& options);
    /// The embedded server runs on threads of its own, where the game's clock cannot be read, so it takes the game's
    /// time as the last frame found it, moved on by the machine's clock and by the real seconds since, whichever moved
    /// less: the wall clock may be put forward before the next frame sees it, and the game's clock never runs slower
    /// than real time. So the server is never ahead of the game, and behind it at most until the next frame.
    void noteGameLead();
    engine::DateTime serverTime() const;

    std::unique_ptr<platform::Services> services;
    std::atomic<std::int64_t> leadOverWallTicks = 0;
    std::atomic<std::int64_t> leadOverBootTicks = 0;
    std::unique_ptr<server::Server> embeddedServer;
    std::unique_ptr<engine::World> world;
    bool quitted = false;
};

} // namespace app
