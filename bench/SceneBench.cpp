#include "Drawing.h"
#include "app/GameRun.h"
#include "engine/Engine.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/scenes/SceneChangeManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace game {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double frameSeconds = 1.0 / 60;
constexpr int warmUpFrames = 600;
/// In Hollywood, the fourth city, with the businesses of the three before it.
constexpr std::string_view lateSave = "hollywoodnormal";

/// The game on a copy of a late save, with no scene loaded, on a data folder of its own.
class LateGame {
public:
    LateGame() {
        std::filesystem::copy(engine::programFolder() / "tests/saves" / lateSave, folder,
                              std::filesystem::copy_options::recursive);
        engine::clock().reset();
        run.emplace(app::GameRun::Options{folder, std::string(app::GameRun::noServer), false, false});
    }
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;
    ~LateGame() {
        run.reset();
        std::filesystem::remove_all(folder);
    }

    void open(const std::string& scene) {
        engine::scenes().setActive(engine::scenes().loadNow(scene));
        for (int frame = 0; frame < warmUpFrames; ++frame)
            step();
    }

    /// The time that the frame took.
    double step() {
        const SteadyClock::time_point start = SteadyClock::now();
        run->step(frameSeconds);
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    }

private:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvado-late-bench-" + std::to_string(getpid()));
    std::optional<app::GameRun> run;
};

/// The frames from the request until the new business stands alone, timed without the time between them: the
/// waits that the switch is given to fade and to show the loading screen cost only the frames that run in them.
void switchScene(benchmark::State& state) {
    LateGame game;
    const std::array<std::string, 2> businesses{"Scene_A1", "Scene_D3"};
    game.open(businesses.back());
    double slowestFrame = 0;
    double frames = 0;
    int switches = 0;
    for (auto _ : state) {
        const std::string& next = businesses.at(static_cast<std::size_t>(switches++) % businesses.size());
        double work = 0;
        SceneChangeManager::LoadScene(next);
        while (engine::scenes().base().name() != next || engine::scenes().count() > 1) {
            const double frame = game.step();
            work += frame;
            slowestFrame = std::max(slowestFrame, frame);
            ++frames;
        }
        state.SetIterationTime(work);
    }
    state.counters["slowestFrameMs"] = slowestFrame * 1000;
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
}

void updateMap(benchmark::State& state) {
    LateGame game;
    game.open("MapScene");
    for (auto _ : state)
        game.step();
}

void renderMap(benchmark::State& state) {
    LateGame game;
    game.open("MapScene");
    bench::drawFramesIntoPixels(state, [&game] { game.step(); });
}

BENCHMARK(switchScene)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(updateMap)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMap)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
