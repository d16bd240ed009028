#pragma once

#include "engine/core/Component.h"

namespace game {

/// Knows whether the device has a network, and tells the player when something needs one.
class InternetConnectionHandler : public engine::Component {
public:
    static bool isPlayerConnected();

    /// A panel that stays until the player closes it.
    static void activateNotConnectedPanel(engine::Object& parent);
    /// A notice that goes by itself.
    static void openNoConnectionPrefab(engine::Object& parent);
};

} // namespace game
