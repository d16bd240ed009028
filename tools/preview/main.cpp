/*
 * Loads the named scenes into a run of the game made with boot switched off, then shows them in a
 * window or, if any --do was given, plays those commands on them without one. Both ways build the
 * run before they load the scenes.
 */
#include "app/Window.h"
#include "drive/Driver.h"
#include "engine/base/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/scenefile/Assets.h"
#include "wire/CommandLine.h"

namespace {

struct Options {
    app::GameRun::Options run{.boot = false};
    std::vector<std::string> scenes;
    std::string size = "1080x2160";
    std::vector<std::string> commands;
};

void loadScenes(const Options& options) {
    for (const std::string& scene : options.scenes) {
        // Each scene is added to those before it and made active, so with A and B named, both stay
        // loaded and B ends up active.
        engine::scenes().setActive(engine::scenes().loadNow(scene, engine::LoadMode::Added));
    }
}

void showInWindow(const Options& options) {
    app::Window window;
    app::GameRun run(options.run);
    loadScenes(options);
    window.play(run);
}

void followCommands(const Options& options) {
    // The window's path leaves the clock alone; here it is reset before the run is built.
    engine::clock().reset();
    app::GameRun run(options.run);
    drive::Driver driver(run, options.size);
    loadScenes(options);
    for (const std::string& command : options.commands)
        driver.playScript(command, "--do");
}

} // namespace

int main(int argc, char** argv) {
    Options chosen;
    CLI::App options("Shows scenes of the game or of tests/assets/ without playing up to them.", "corvado-preview");
    options.add_option("--data", chosen.run.dataFolder, "A folder for saves and settings")->required();
    options.add_option("--size", chosen.size, "Of screenshots, in pixels")->capture_default_str();
    // Each --do takes exactly one value. Otherwise the list would also swallow the scene names
    // that follow it.
    options.add_option("--do", chosen.commands, "A command of the play driver; with none, a window opens")
        ->allow_extra_args(false);
    options.add_option("scenes", chosen.scenes, "Loaded in this order, one over the other")->required();

    return wire::runProgram(options, argc, argv, [&] {
        // Comes before any scene is loaded, so that names from the test assets can be found.
        engine::addAssetRoot(engine::programFolder() / "tests/assets");
        if (chosen.commands.empty()) {
            showInWindow(chosen);
        } else {
            followCommands(chosen);
        }
        return engine::faults().empty() ? 0 : 1;
    });
}
