#include "app/GameRun.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/State.h"
#include "engine/base/WallClock.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/devtools/DevTools.h"
#include "game/foundation/Boot.h"
#include "game/foundation/time/GameClock.h"
#include "platform/Services.h"
#include "platform/desktop/Notifications.h"
#include "platform/net/Http.h"
#include "server/Server.h"
#include "wire/OpenFiles.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace app {
namespace {

constexpr std::chrono::milliseconds longestNetworkWaitWhileMinimised{100};
/// The game's own server serves this game alone, which opens a few connections at a time; whatever else knocks on
/// its port must leave the game its files.
constexpr server::Bounds embeddedServerBounds{.connections = 64, .connectionsPerAddress = 64};

/// The machine's boot clock, which counts suspend as the game's clock does.
std::int64_t bootTicks() {
    return engine::WallClock::bootNow().ticks();
}

} // namespace

GameRun::GameRun(const Options& options)
    : services(std::make_unique<platform::Services>(platform::Services::Options{
          .dataFolder = options.dataFolder, .attached = options.attached, .language = options.language})) {
    wire::raiseOpenFileLimit();
    engine::log::setFile(options.dataFolder / "corvado.log");
    engine::resetAllState();
    engine::clock().setTimeScale(1);
    connect(options);

    world = std::make_unique<engine::World>();
    services->joinWorld();
    if (options.boot) {
        game::boot();
    } else {
        game::setUp();
    }
    // The window draws its first picture before the first frame runs.
    world->layOut();
}

GameRun::~GameRun() {
    world.reset();
    services->flush();
    engine::log::setFile("");
}

void GameRun::connect(const Options& options) {
    if (!options.server.empty()) {
        wire::serverAddress.set(options.server == noServer ? "" : options.server);
        return;
    }
    if (!wire::serverAddress.get().empty()) return;

    try {
        noteGameLead();
        embeddedServer = std::make_unique<server::Server>(options.dataFolder / "server.db", 0, embeddedServerBounds,
                                                          [this] { return serverTime(); });
        wire::serverAddress.set(embeddedServer->address());
    } catch (const std::exception& error) {
        engine::log::error(fmt::format("Playing without a server: {}", error.what()));
    }
}

void GameRun::noteGameLead() {
    const std::int64_t game = game::GameClock::utcNow().ticks();
    leadOverWallTicks = game - engine::WallClock::utcNow().ticks();
    leadOverBootTicks = game - bootTicks();
}

engine::DateTime GameRun::serverTime() const {
    // Whichever frame noted the lead over the boot clock, the game's clock has reached what it gives; the lesser one
    // keeps the server there when the wall clock went forward since.
    const std::int64_t byWall = engine::WallClock::utcNow().ticks() + leadOverWallTicks;
    const std::int64_t byBoot = bootTicks() + leadOverBootTicks;
    return engine::DateTime(std::min(byWall, byBoot), engine::DateTime::Kind::Utc);
}

void GameRun::step(double realSeconds) {
    if (quitted) return;
    if (embeddedServer) noteGameLead();
    if (isMinimised()) {
        // No frame runs, but what the game sent on its way out must still reach the server: the player may never
        // come back to this window.
        platform::http().update(longestNetworkWaitWhileMinimised);
        platform::notifications().update();
        return;
    }
    world->step(realSeconds);
    if (embeddedServer) noteGameLead();
    if (world->isQuitRequested()) quit();
}

GameRun::Options GameRun::forSimulator(Options options) {
    options.server = noServer;
    options.boot = false;
    return options;
}

std::vector<std::string> GameRun::simulate(const game::DevTools::Tool& tool) {
    constexpr double frameSeconds = 1.0 / 60;
    return game::DevTools::runSimulator(tool, [this] { step(frameSeconds); });
}

void GameRun::setMinimised(bool minimised) {
    if (quitted || minimised == isMinimised()) return;

    if (minimised) engine::input().queuePointerCancel();
    engine::mixer().setSuspended(minimised);
    world->setFocused(!minimised);
    world->setPaused(minimised);
    services->flush();
}

bool GameRun::isMinimised() const {
    return world->isPaused();
}

bool GameRun::isSending() const {
    return platform::http().isBusy();
}

void GameRun::quit() {
    if (std::exchange(quitted, true)) return;

    world->quit();
    services->finish();
}

} // namespace app
