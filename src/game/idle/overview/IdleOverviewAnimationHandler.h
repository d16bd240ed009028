#pragma once

#include "engine/core/Component.h"

namespace game {

/// The overview's button. It opens the overview, and pulses while one stage is far behind the other two.
class IdleOverviewAnimationHandler : public engine::Component {
    void start() override;
    void update() override;

    double rateLastSeen = 0;
};

} // namespace game
