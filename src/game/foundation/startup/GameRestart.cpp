#include "game/foundation/startup/GameRestart.h"

#include "engine/Engine.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/foundation/time/GameClock.h"

namespace game {

void GameRestart::from(std::string_view firstScene, std::function<void()> inBetween) {
    if (engine::findAny<GameRestart>()) return;

    GameSceneManager::gameStarted = false;
    SaveFiles::STOP_SAVING = true;
    auto& restarter = engine::scenes().kept().createRoot("GameRestart").add<GameRestart>();
    restarter.run(restarter.restart(std::string(firstScene), std::move(inBetween)));
}

engine::Routine GameRestart::restart(std::string firstScene, std::function<void()> inBetween) {
    engine::Scenes& scenes = engine::scenes();
    while (scenes.count() > 0)
        co_await scenes.unload(scenes.last());
    for (const auto& kept : scenes.kept().roots()) {
        if (kept.get() != &object()) kept->destroy();
    }
    co_await engine::nextFrame();

    if (inBetween) inBetween();
    // The game's time goes on from what its clock wrote down, which may be a minute old, and on a machine that names
    // no start the restart counts as another: written now, it loses nothing.
    GameClock::writeDown();
    engine::resetAllState();
    engine::clock().setTimeScale(1);
    scenes.load(firstScene);
    object().destroy();
}

} // namespace game
