/*
 * Registers a benchmark for each panel scene found among the assets and times its opening over a
 * business. Registration happens while the program's statics are initialised, so a new scene file
 * that passes the filter is measured without a change here. Each benchmark sets up a game of its
 * own, and open and close step it until their requests are done.
 */
#include "LateGame.h"
#include "engine/Engine.h"
#include "engine/base/Regex.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/scenefile/Assets.h"

#include <benchmark/benchmark.h>

namespace app {
namespace {

using bench::frameSeconds;

constexpr engine::Vec2 windowPixels{540, 1080};
constexpr int openings = 20;

/// From the request to the first frame in which the panel, fading in, is drawn.
engine::Scene& open(GameRun& run, const std::string& panel, engine::DrawList& list) {
    const engine::SceneRequest request = engine::scenes().load(panel, engine::LoadMode::Added);
    while (!request.isDone())
        run.step(frameSeconds);
    run.step(frameSeconds);
    engine::stage().draw(list, windowPixels);
    return *request.scene();
}

void close(GameRun& run, engine::Scene& panel) {
    const engine::SceneRequest request = engine::scenes().unload(panel);
    while (!request.isDone())
        run.step(frameSeconds);
}

/// Over the late save's business. The first opening reads the files, and does not count.
void openPanel(benchmark::State& state, const std::string& panel) {
    bench::LateGame game;
    game.open(bench::LateGame::business);
    engine::DrawList list;
    close(game.run(), open(game.run(), panel, list));

    for (auto _ : state) {
        engine::Scene& opened = open(game.run(), panel, list);
        // Closing is not timed, but it has to finish before the next opening, which would
        // otherwise add the panel while the last one is still loaded.
        state.PauseTiming();
        close(game.run(), opened);
        state.ResumeTiming();
    }
    game.run().quit();
}

bool registerPanels() noexcept {
    // The space after the name keeps longer element names out: PanelGroup does not match, while
    // Panel followed by its attributes does.
    const engine::Regex panelElement("<(Panel|Page|Window) ");
    for (const auto& [address, file] : engine::listAssets("scenes", ".xml")) {
        const std::string text = engine::readTextFile(file);
        if (!panelElement.occursIn(text) || text.find("foundation/BaseScene") != std::string::npos) continue;

        const std::string name = file.stem();
        benchmark::RegisterBenchmark(("openPanel/" + name).c_str(), openPanel, name)
            ->Iterations(openings)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

[[maybe_unused]] const bool arePanelsRegistered = registerPanels();

} // namespace
} // namespace app
