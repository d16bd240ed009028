#include "app/GameRun.h"
#include "engine/Engine.h"
#include "engine/base/Regex.h"
#include "engine/base/State.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "engine/scenefile/Assets.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace app {
namespace {

constexpr double frameSeconds = 1.0 / 60;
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

/// Over the first business of a new game. The first opening reads the files, and does not count.
void openPanel(benchmark::State& state, const std::string& panel) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvado-bench-" + std::to_string(getpid()));
    {
        engine::resetAllState();
        GameRun run({.dataFolder = folder, .boot = false});
        engine::scenes().loadNow("Scene_A1");
        engine::DrawList list;
        close(run, open(run, panel, list));

        for (auto _ : state) {
            engine::Scene& opened = open(run, panel, list);
            state.PauseTiming();
            close(run, opened);
            state.ResumeTiming();
        }
        run.quit();
    }
    std::filesystem::remove_all(folder);
}

bool registerPanels() noexcept {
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
