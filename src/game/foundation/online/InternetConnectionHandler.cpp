#include "game/foundation/online/InternetConnectionHandler.h"

#include "engine/Engine.h"
#include "platform/net/Http.h"

namespace game {

ENGINE_COMPONENT(InternetConnectionHandler);

bool InternetConnectionHandler::isPlayerConnected() {
    return platform::http().isReachable();
}

void InternetConnectionHandler::activateNotConnectedPanel(engine::Object& parent) {
    engine::instantiate("foundation/NotConnectedPanel", parent);
}

void InternetConnectionHandler::openNoConnectionPrefab(engine::Object& parent) {
    // AWAITS(TemporaryPrefabController): add it to the template, and call initializeTemporaryPrefabTextPanel with the
    // text "internet" in place of destroyAfter.
    constexpr double secondsShown = 3;
    engine::instantiate("foundation/NoConnection", parent).destroyAfter(secondsShown);
}

} // namespace game
