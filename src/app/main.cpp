#include "app/GameRun.h"
#include "app/Window.h"
#include "engine/base/Random.h"
#include "platform/files/DataFolder.h"
#include "wire/CommandLine.h"

#include <random>

int main(int argc, char** argv) {
    app::GameRun::Options run{.dataFolder = platform::DataFolder::defaultLocation(), .attached = true};

    CLI::App options("Corvado: build a criminal empire in five cities. The mouse is your finger, Escape goes back.",
                     "corvado");
    options.add_option("--data", run.dataFolder, "The folder for saves and settings")->capture_default_str();
    options.add_option("--server", run.server,
                       "The URL of a corvado-server, or \"none\"; by default the game runs its own");

    return wire::runProgram(options, argc, argv, [&] {
        engine::random().seed(std::random_device()());
        app::Window window;
        app::GameRun game(run);
        window.play(game);
        return 0;
    });
}
