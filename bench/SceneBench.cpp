#include "Drawing.h"
#include "LateGame.h"
#include "engine/Engine.h"
#include "game/foundation/scenes/SceneChangeManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

using bench::LateGame;
using SteadyClock = std::chrono::steady_clock;

/// Far more than the fades and the loading screen take: a switch that runs longer has stopped on something else.
constexpr int mostFramesOfASwitch = 1200;

/// Runs the switch to `scene` until it stands alone, and returns the time of its frames.
template <class Frame>
double switchTo(const std::string& scene, Frame frame) {
    SceneChangeManager::LoadScene(scene);
    double work = 0;
    for (int count = 0; engine::scenes().base().name() != scene || engine::scenes().count() > 1; ++count) {
        if (count == mostFramesOfASwitch)
            throw std::runtime_error("the switch to " + scene + " stopped at " + bench::loadedScenes());
        work += frame();
    }
    return work;
}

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
    const auto timedFrame = [&] {
        const double frame = game.step();
        slowestFrame = std::max(slowestFrame, frame);
        ++frames;
        return frame;
    };
    for (auto _ : state) {
        const std::string& next = businesses.at(static_cast<std::size_t>(switches++) % businesses.size());
        state.SetIterationTime(switchTo(next, timedFrame));
    }
    state.counters["slowestFrameMs"] = slowestFrame * 1000;
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
}

/// A page that no frame draws is let go this long after, game time, so a player who has stood in a scene for
/// longer comes to the next one with none of its pages in hand.
constexpr double secondsToLetPagesGo = 11;

/// The same switch with each of its frames drawn into pixels at the window's size and paced as the window paces
/// them, as a player sees it: the new scene's pages are read ahead while the loading screen fades in, and handed to
/// the renderer a few bands a frame or in the frame that first draws them. Before each switch the game stands in the
/// scene it leaves for long enough that the pages of the scene it goes to are gone.
void switchSceneDrawn(benchmark::State& state, const std::string& from, const std::string& to) {
    LateGame game;
    game.open(from);
    engine::Renderer renderer;
    double slowestFrame = 0;
    double firstFrameOfTheScene = 0;
    double frames = 0;
    double steppedInAll = 0;
    double drawnInAll = 0;
    const auto drawnFrame = [&] {
        const SteadyClock::time_point begun = SteadyClock::now();
        const double stepped = game.step();
        const SteadyClock::time_point start = SteadyClock::now();
        renderer.capture(bench::windowWidth, bench::windowHeight);
        const double drawn = std::chrono::duration<double>(SteadyClock::now() - start).count();
        steppedInAll += stepped;
        drawnInAll += drawn;
        const double frame = stepped + drawn;
        slowestFrame = std::max(slowestFrame, frame);
        ++frames;
        // The window waits out the rest of each frame, which the pictures of the next scene are read in; the wait
        // is not the switch's work.
        std::this_thread::sleep_until(begun + std::chrono::duration<double>(bench::frameSeconds));
        return frame;
    };
    for (auto _ : state) {
        switchTo(from, [&game] { return game.step(); });
        for (int frame = 0; frame * bench::frameSeconds < secondsToLetPagesGo; ++frame)
            game.step();
        renderer.capture(bench::windowWidth, bench::windowHeight);

        double work = switchTo(to, drawnFrame);
        // The frame after the switch is the first that draws the new scene with nothing over it.
        const double first = drawnFrame();
        firstFrameOfTheScene = std::max(firstFrameOfTheScene, first);
        work += first;
        state.SetIterationTime(work);
    }
    state.counters["slowestFrameMs"] = slowestFrame * 1000;
    state.counters["slowestFirstFrameMs"] = firstFrameOfTheScene * 1000;
    state.counters["frames"] = {frames, benchmark::Counter::kAvgIterations};
    // The game's own frames, and the drawing with the pages' uploads, of a switch.
    state.counters["steppedMs"] = {steppedInAll * 1000, benchmark::Counter::kAvgIterations};
    state.counters["drawnMs"] = {drawnInAll * 1000, benchmark::Counter::kAvgIterations};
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
// Each way between the save's business and Hollywood's last one, and from the business to the city's map.
BENCHMARK_CAPTURE(switchSceneDrawn, toHollywood, std::string(LateGame::business), "Scene_F3")
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(switchSceneDrawn, toLasVegas, "Scene_F3", std::string(LateGame::business))
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(switchSceneDrawn, toTheMap, std::string(LateGame::business), "MapScene")
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(updateMap)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(renderMap)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
