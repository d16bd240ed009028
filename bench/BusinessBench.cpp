#include "Drawing.h"
#include "LateGame.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/render/DrawList.h"
#include "game/foundation/Foundation.h"
#include "game/idle/IdleManager.h"
#include "game/idle/units/IdleBase.h"
#include "platform/files/DataFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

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

using bench::frameSeconds;
using bench::LateGame;

constexpr int warmUpFrames = 600;
constexpr engine::Vec2 windowPixels{bench::windowWidth, bench::windowHeight};

/// The late save's business with all thirty floors open and staffed.
class FullBusiness {
public:
    explicit FullBusiness(int floorLevel, bool attached = false) : game(attached) {
        game.open(LateGame::business);
        for (FloorIdleProps& floor : manager().HellIdles) {
            floor.unlocked = true;
            floor.idleLevel = floorLevel;
        }
        for (const auto& unit : manager().openUnits())
            unit->hireManagerAndReturnIndex(0);
        SaveLoadManager::Save();

        game.open(LateGame::business);
        for (int frame = 0; frame < warmUpFrames; ++frame)
            step();
    }

    void step() { game.step(); }
    IdleManager& manager() { return *IdleManager::current(); }

private:
    LateGame game;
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

/// A floor's level bought, with the saves that it makes, and the frame after it. The game is attached, as the
/// player's is, so the disk's writer makes each save last before it takes the next; the frame does not wait for it.
void levelUp(benchmark::State& state) {
    FullBusiness business(0, true);
    const std::vector<engine::Ref<IdleBase>> floors = business.manager().openUnits();
    platform::Disk& disk = platform::dataFolder().disk();
    const int writesBefore = disk.completedWrites();
    std::size_t bought = 0;
    double slowest = 0;
    int overAFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameManager::addCashMoney(1e30);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        floors.at(bought++ % floors.size())->BuyLevel();
        business.step();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, took);
        overAFrame += took > frameSeconds ? 1 : 0;
    }
    // A save that is still waiting when a newer one of the same file comes is replaced by it, so fewer files are
    // written than saved when the level-ups follow each other faster than the disk.
    disk.awaitAll();
    state.counters["slowestMs"] = slowest * 1000;
    state.counters["overAFrame"] = overAFrame;
    state.counters["filesWritten"] = {static_cast<double>(disk.completedWrites() - writesBefore),
                                      benchmark::Counter::kAvgIterations};
}

BENCHMARK(updateBusiness)->Arg(0)->Arg(399)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(drawBusiness)->Arg(0)->Arg(399)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(renderBusiness)->Arg(0)->Arg(399)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(levelUp)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
