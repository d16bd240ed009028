/*
 * Plays the game frame by frame on a private copy of a save. The constructor copies the save, sets
 * the clock from it and only then creates the game, so that the game starts at the save's time.
 * After that, open loads a scene, runs it in and clears the welcome panel away, using the same
 * step that the benchmarks time.
 */
#include "LateGame.h"

#include "drive/StoppedClock.h"
#include "engine/Engine.h"
#include "engine/scenefile/Assets.h"
#include "game/idle/offline/WelcomeBackPanelController.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int warmUpFrames = 600;
/// The welcome-back panel fades out in well under this.
constexpr int framesToCloseAPanel = 300;

/// The game goes on from where the play driver stopped on the save, as it would for a player who comes back at once.
void setClockWhereTheSaveStopped(const std::filesystem::path& folder) {
    const std::optional<engine::DateTime> stopped = drive::StoppedClock(folder).wallTime();
    if (!stopped) throw std::runtime_error("the late save holds no time at which its play stopped");
    engine::clock().reset();
    engine::clock().simulate(stopped->toUtc());
}

} // namespace

LateGame::LateGame(bool attached)
    : folder(std::filesystem::temp_directory_path() / fmt::format("corvado-late-bench-{}", getpid())) {
    // The process id in the name keeps programs that run at once apart; clearing the folder first
    // drops what an earlier process with the same id may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(engine::programFolder() / "tests/saves" / save, folder,
                          std::filesystem::copy_options::recursive);
    setClockWhereTheSaveStopped(folder);
    game.emplace(app::GameRun::Options{
        .dataFolder = folder, .server = std::string(app::GameRun::noServer), .attached = attached, .boot = false});
}

LateGame::~LateGame() {
    // Members are destroyed only after this body, so the game is ended by hand while its data
    // folder still exists.
    game.reset();
    std::filesystem::remove_all(folder);
}

void LateGame::open(std::string_view scene) {
    engine::scenes().setActive(engine::scenes().loadNow(scene));
    for (int frame = 0; frame < warmUpFrames; ++frame)
        step();
    collectWhatWasEarnedAway();
    // A second loaded scene makes the joined names differ from the one asked for, so a welcome
    // panel that outlasts its 300 frames, five seconds of game time, ends here.
    if (loadedScenes() != scene)
        throw std::runtime_error(fmt::format("opening {} from the late save led to {}", scene, loadedScenes()));
}

void LateGame::collectWhatWasEarnedAway() {
    const engine::Ref<game::WelcomeBackPanelController> welcome = engine::findAny<game::WelcomeBackPanelController>();
    if (!welcome) return;
    welcome->OnExitButtonClicked();
    for (int frame = 0; frame < framesToCloseAPanel && engine::scenes().isLoaded("WelcomeBackScene"); ++frame)
        step();
}

double LateGame::step() {
    const SteadyClock::time_point start = SteadyClock::now();
    game->step(frameSeconds);
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

std::string loadedScenes() {
    std::string names;
    for (int index = 0; index < engine::scenes().count(); ++index) {
        if (index > 0) names += " + ";
        names += engine::scenes().at(index).name();
    }
    return names;
}

} // namespace bench
