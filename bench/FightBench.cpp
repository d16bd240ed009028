#include "Drawing.h"
#include "LateGame.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/fight/fighters/CapoFighter.h"
#include "game/fight/rules/Battle.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// Nobody falls, however long it runs.
constexpr double health = 1e12;
constexpr double firepower = 100;

/// As a fight that the player starts, without the hub, whose ladder plays a fight of its own behind its card.
FightManager& startFiveAgainstFive() {
    auto& manager = scripts<FightManager>();
    manager.resetScene();
    if (const auto hub = FightMenuPanelController::inScene()) hub->object().setActive(false);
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

/// Three bosses, and a squad that fires every ability as soon as it has cooled down, in the late save's game.
class BusyFight {
public:
    BusyFight() {
        game.open("FightSystemScene");
        manager = &startFiveAgainstFive();
    }

    void step() {
        SquadAbilities::setAbilityPoints(SquadAbilities::maxAmountOfAbilityPoints);
        for (const auto& slot : manager->slots(true))
            manager->battle()->squad.useAbilityIfPossible(*slot);
        game.step();
    }

private:
    bench::LateGame game;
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
