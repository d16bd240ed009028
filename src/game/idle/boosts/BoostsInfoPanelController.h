#pragma once

#include "engine/core/Component.h"
#include "game/foundation/util/TickTimer.h"

namespace game {

/// The plate over the base that shows what deliveries are multiplied by.
class BoostsInfoPanelController : public engine::Component {
    void start() override { show(); }
    void update() override;
    void show();

    TickTimer tickTimer{0.3f};
    double shownFactor = 0;
};

} // namespace game
