#include "Drawing.h"
#include "app/GameRun.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/IdleBase.h"
#include "game/story/StoryQuestManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {
thread_local std::int64_t allocations = 0;
}

// Counted for the whole program, so that a frame can be shown to need none.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace game {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int warmUpFrames = 1200;
constexpr engine::Vec2 windowPixels{540, 1080};

/// A business with all thirty floors open and staffed, on a data folder of its own.
class FullBusiness {
public:
    explicit FullBusiness(int floorLevel) {
        engine::clock().reset();
        run.emplace(app::GameRun::Options{folder, std::string(app::GameRun::noServer), false, false});
        open();
        TutorialSettings::SetInt(firstSceneId, TutorialSettings::finishedStep);
        StoryQuestManager::chapterCounter = 3;
        StoryQuestManager::saveQuestsToJson();

        for (FloorIdleProps& floor : IdleManager::current()->HellIdles) {
            floor.unlocked = true;
            floor.idleLevel = floorLevel;
        }
        for (const auto& unit : IdleManager::current()->openUnits())
            unit->hireManagerAndReturnIndex(0);
        SaveLoadManager::Save();

        open();
        for (int frame = 0; frame < warmUpFrames; ++frame)
            step();
    }

    ~FullBusiness() {
        run.reset();
        std::filesystem::remove_all(folder);
    }

    void step() { run->step(frameSeconds); }
    IdleManager& manager() { return *IdleManager::current(); }

private:
    void open() {
        engine::scenes().setActive(engine::scenes().loadNow("Scene_D3"));
        step();
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvado-bench-" + std::to_string(getpid()));
    std::optional<app::GameRun> run;
};

/// The argument is the floors' level: one worker on each at 0, six at 399.
void updateBusiness(benchmark::State& state) {
    FullBusiness business(static_cast<int>(state.range(0)));
    double quietFrames = 0;
    for (auto _ : state) {
        const std::int64_t before = allocations;
        business.step();
        quietFrames += allocations == before ? 1 : 0;
    }
    state.counters["framesWithNoAllocation"] = {quietFrames, benchmark::Counter::kAvgIterations};
}

void drawBusiness(benchmark::State& state) {
    FullBusiness business(static_cast<int>(state.range(0)));
    engine::DrawList list;
    std::size_t mostCalls = 0;
    for (auto _ : state) {
        business.step();
        engine::stage().draw(list, windowPixels);
        list.leaveOutWhatIsHidden();
        mostCalls = std::max(mostCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(mostCalls);
}

void renderBusiness(benchmark::State& state) {
    FullBusiness business(static_cast<int>(state.range(0)));
    bench::drawFramesIntoPixels(state, [&business] { business.step(); });
}

/// A floor's level bought, with the save that it makes, and the frame after it.
void levelUp(benchmark::State& state) {
    FullBusiness business(0);
    const std::vector<engine::Ref<IdleBase>> floors = business.manager().openUnits();
    std::size_t bought = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameManager::addCashMoney(1e30);
        state.ResumeTiming();
        floors.at(bought++ % floors.size())->BuyLevel();
        business.step();
    }
}

BENCHMARK(updateBusiness)->Arg(0)->Arg(399)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(drawBusiness)->Arg(0)->Arg(399)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(renderBusiness)->Arg(0)->Arg(399)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(levelUp)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
