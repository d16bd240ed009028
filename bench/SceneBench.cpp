#include "Drawing.h"
#include "LateGame.h"
#include "engine/Engine.h"
#include "game/foundation/scenes/SceneChangeManager.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using bench::LateGame;

/// Far more than the fades and the loading screen take: a switch that runs longer has stopped on something else.
constexpr int mostFramesOfASwitch = 1200;

/// The frames from the request until the new business stands alone, timed without the time between them: the
/// waits that the switch is given to fade and to show the loading screen cost only the frames that run in them.
void switchScene(benchmark::State& state) {
    LateGame game;
    // Between the save's own business and the last one of the city before, as a player goes back on the map.
    const std::array<std::string, 2> businesses{"Scene_F3", std::string(LateGame::business)};
    game.open(businesses.back());
    double slowestFrame = 0;
    double frames = 0;
    int switches = 0;
    for (auto _ : state) {
        const std::string& next = businesses.at(static_cast<std::size_t>(switches++) % businesses.size());
        double work = 0;
        SceneChangeManager::LoadScene(next);
        for (int count = 0; engine::scenes().base().name() != next || engine::scenes().count() > 1; ++count) {
            if (count == mostFramesOfASwitch)
                throw std::runtime_error("the switch to " + next + " stopped at " + bench::loadedScenes());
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
