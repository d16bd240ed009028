#include "drive/Driver.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Faults.h"
#include "engine/scenefile/Assets.h"
#include "game/devtools/DevTools.h"
#include "platform/store/Store.h"
#include "platform/video/RewardedVideos.h"
#include "wire/CommandLine.h"

#include <fstream>

namespace {

struct Options {
    app::GameRun::Options run;
    std::uint64_t seed = 1;
    std::string now;
    std::string zone = "UTC";
    std::string size = "1080x2160";
    int failingPurchases = 0;
    int failingVideos = 0;
    std::string tool;
    std::string script;
};

/// Holds the simulated time at which the last run on the folder stopped.
std::filesystem::path clockFile(const Options& options) {
    return options.run.dataFolder / "drive-clock.txt";
}

void setClock(const Options& options) {
    engine::clock().reset();
    engine::clock().setZone(options.zone);

    const bool goesOn = options.now.empty() && std::filesystem::exists(clockFile(options));
    const std::string start = goesOn ? engine::readTextFile(clockFile(options)) : options.now;
    if (start.empty()) return;

    const auto time = engine::DateTime::parse(start);
    if (!time) throw std::runtime_error("\"" + start + "\" is not a time such as 2026-01-05T12:00:00Z");
    engine::clock().simulate(time->toUtc());
}

bool playScript(drive::Driver& driver, const std::string& script) {
    if (script == "-") return driver.converse(std::cin, std::cout);
    try {
        driver.playFile(script);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

/// As the game's own command line opens it: a simulator alone, having reported, and any other over the game.
void openTool(const game::DevTools::Tool& tool, app::GameRun& run) {
    if (tool.isSimulator) {
        run.simulate(tool);
    } else {
        game::DevTools::openOverGame(tool);
    }
}

int play(Options options) {
    setClock(options);
    engine::random().seed(options.seed);

    const auto tool = game::DevTools::find(options.tool);
    if (!options.tool.empty() && !tool) throw std::runtime_error("no tool is called " + options.tool);
    if (tool && tool->isSimulator) options.run = app::GameRun::forSimulator(options.run);

    bool played = false;
    {
        app::GameRun run(options.run);
        platform::store().failNextPurchases(options.failingPurchases);
        platform::videos().failNextShow(options.failingVideos);
        drive::Driver driver(run, options.size);
        if (tool) openTool(*tool, run);
        played = playScript(driver, options.script);
        run.quit();
    }
    std::ofstream(clockFile(options)) << engine::clock().utcNow().toIso();
    return played && engine::faults().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options chosen;
    CLI::App options("Plays Corvado from a script, without a window, on a simulated clock. See docs/testing.md.",
                     "corvado-drive");
    options.add_option("--data", chosen.run.dataFolder, "The folder for saves and settings")->required();
    options.add_option("--seed", chosen.seed, "Of all chance")->capture_default_str();
    options.add_option("--now", chosen.now,
                       "By default where the last run on the folder stopped, or 2026-01-05T12:00:00Z");
    options.add_option("--zone", chosen.zone, "Such as Europe/Berlin")->capture_default_str();
    options.add_option("--size", chosen.size, "Of the window, in pixels")->capture_default_str();
    options.add_option("--language", chosen.run.language,
                       "That of the machine, as German, where the player has chosen none; by default English");
    options.add_option("--server", chosen.run.server, "A URL, or \"none\"; by default the game runs its own");
    options
        .add_option("--failing-purchases", chosen.failingPurchases,
                    "How many purchases of this run end in a store error before the store sells again")
        ->capture_default_str();
    options
        .add_option("--failing-videos", chosen.failingVideos,
                    "How many videos of this run fail to show before they play again")
        ->capture_default_str();
    options.add_option("--tool", chosen.tool,
                       "Opens a developer's tool, as corvado --tool does: " + game::DevTools::names());
    options.add_option("script", chosen.script, "A file of commands, or - to answer standard input")->required();
    return wire::runProgram(options, argc, argv, [&] { return play(chosen); });
}
