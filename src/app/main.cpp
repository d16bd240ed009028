#include "app/GameRun.h"
#include "app/Window.h"
#include "engine/base/Random.h"
#include "game/devtools/DevTools.h"
#include "platform/files/DataFolder.h"
#include "wire/CommandLine.h"

#include <iostream>
#include <malloc.h>
#include <memory>
#include <random>

namespace {

/// Pictures pass through the heap in blocks of megabytes, decoded and handed to the graphics driver. glibc raises its
/// threshold for mapping a block on its own to the largest block freed so far, so such blocks soon come to lie in the
/// heap, whose memory stays with the process when they are freed. Above this size each block is mapped on its own and
/// given back when freed.
constexpr int leastBlockMappedAlone = 1 << 20;

/// Runs a simulator without a window or a server, and prints what its labels show.
int runSimulator(const app::GameRun::Options& run, const game::DevTools::Tool& tool, std::uint64_t seed) {
    app::GameRun game(app::GameRun::forSimulator(run));
    engine::random().seed(seed);
    for (const std::string& label : game.simulate(tool))
        std::cout << label << "\n";
    return 0;
}

/// A game that cannot start, on a data folder that it cannot use say, tells why in the window as well as on standard
/// error.
std::unique_ptr<app::GameRun> startGame(const app::Window& window, const app::GameRun::Options& run) {
    try {
        return std::make_unique<app::GameRun>(run);
    } catch (const std::exception& error) {
        window.tellWhyNotStarted(error.what());
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, leastBlockMappedAlone);
    app::GameRun::Options run{.dataFolder = platform::DataFolder::defaultLocation(), .attached = true};

    CLI::App options("Corvado: build a criminal empire in five cities. The mouse is your finger, Escape goes back.",
                     "corvado");
    options.add_option("--data", run.dataFolder, "The folder for saves and settings")->capture_default_str();
    options.add_option("--server", run.server,
                       "The URL of a corvado-server, or \"none\"; by default the game runs its own");
    std::string toolName;
    std::uint64_t seed = std::random_device()();
    options.add_option("--tool", toolName, "Opens a developer's tool: " + game::DevTools::names());
    options.add_option("--seed", seed, "Of the random draws; the same seed gives a simulator the same report");

    return wire::runProgram(options, argc, argv, [&] {
        const auto tool = game::DevTools::find(toolName);
        if (!toolName.empty() && !tool) throw CLI::ValidationError("--tool", "no tool is called " + toolName);
        if (tool && tool->isSimulator) return runSimulator(run, *tool, seed);

        engine::random().seed(seed);
        app::Window window;
        const std::unique_ptr<app::GameRun> game = startGame(window, run);
        if (tool) game::DevTools::openOverGame(*tool);
        window.play(*game);
        return 0;
    });
}
