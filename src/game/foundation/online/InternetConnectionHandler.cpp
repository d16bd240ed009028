/*
 * Asks the platform's web client whether the network can be reached, and puts one of two prefabs
 * under an object that the caller names. Neither opener tests the connection itself, so the caller
 * decides when one is due. Only the notice gets its text here, looked up each time it opens.
 */
#include "game/foundation/online/InternetConnectionHandler.h"

#include "engine/Engine.h"
#include "game/foundation/text/ScriptTexts.h"
#include "game/ui/effects/TemporaryPrefabController.h"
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
    auto& note = engine::instantiate("foundation/NoConnection", parent).get<TemporaryPrefabController>();
    note.initializeTemporaryPrefabTextPanel(localize("internet"));
}

} // namespace game
