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

/// Three bosses, and a squad that fires every ability as soon as it has cooled down.
void updateFight(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("corvado-fight-bench-" + std::to_string(getpid()));
    engine::clock().reset();
    {
        app::GameRun run({folder, std::string(app::GameRun::noServer), false, false});
        engine::scenes().setActive(engine::scenes().loadNow("FightSystemScene"));
        run.step(frameSeconds);

        const FightManager& manager = startFiveAgainstFive();
        for (auto _ : state) {
            SquadAbilities::setAbilityPoints(SquadAbilities::maxAmountOfAbilityPoints);
            for (const auto& slot : manager.slots(true))
                manager.battle()->squad.useAbilityIfPossible(*slot);
            run.step(frameSeconds);
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(updateFight)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
