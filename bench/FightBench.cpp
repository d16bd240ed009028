#include "Drawing.h"
#include "app/GameRun.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/rules/Battle.h"
#include "game/foundation/Foundation.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace game {
namespace {

constexpr double frameSeconds = 1.0 / 60;
/// Nobody falls, however long it runs.
constexpr double health = 1e12;
constexpr double firepower = 100;

FightManager& startFiveAgainstFive() {
    auto& manager = scripts<FightManager>();
    manager.placeEnemies(fullLineUp(3, {health, firepower, true}, {health, firepower}), FightModes::StoryFight);
    for (const char* name :
         {"Rocco Valtieri", "Evil Enzo", "Denise \"Shotgun\" Fullmer", "Rusty Kalnik", "Steve Moneta"}) {
        Capo capo = *CapoCatalogue::find(name);
        capo.maxHealth = health;
        capo.firepower = firepower;
        CapoField& slot = manager.slot(true, manager.getNextFreeCapoFieldIndex(true));
        slot.place(
            FightManager::createCapoFighterInstance(capo, FighterDisplayController::NewCapo(capo, slot.object())));
    }
    manager.startGame(false);
    return manager;
}

/// Three bosses, and a squad that fires every ability as soon as it has cooled down, on a data folder of its own.
class BusyFight {
public:
    BusyFight() {
        engine::clock().reset();
        run.emplace(app::GameRun::Options{folder, std::string(app::GameRun::noServer), false, false});
        engine::scenes().setActive(engine::scenes().loadNow("FightSystemScene"));
        run->step(frameSeconds);
        manager = &startFiveAgainstFive();
    }
    BusyFight(const BusyFight&) = delete;
    BusyFight& operator=(const BusyFight&) = delete;
    ~BusyFight() {
        run.reset();
        std::filesystem::remove_all(folder);
    }

    void step() {
        SquadAbilities::setAbilityPoints(SquadAbilities::maxAmountOfAbilityPoints);
        for (const auto& slot : manager->slots(true))
            manager->battle()->squad.useAbilityIfPossible(*slot);
        run->step(frameSeconds);
    }

private:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvado-fight-bench-" + std::to_string(getpid()));
    std::optional<app::GameRun> run;
    const FightManager* manager = nullptr;
};

void updateFight(benchmark::State& state) {
    BusyFight fight;
    for (auto _ : state)
        fight.step();
}

void renderFight(benchmark::State& state) {
    BusyFight fight;
    bench::drawFramesIntoPixels(state, [&fight] { fight.step(); });
}

BENCHMARK(updateFight)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(renderFight)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
