#pragma once

#include "engine/core/Component.h"

namespace game {

/// Shows, on a victory's panel, the doubler that fits the fight.
class VictoryPanelController : public engine::Component {
private:
    void start() override;
    /// Each doubler buys itself, and hides once it is owned.
    void setBonusPanel();
};

} // namespace game
