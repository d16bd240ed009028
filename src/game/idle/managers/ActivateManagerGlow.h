#pragma once

#include "engine/core/Component.h"

namespace game {

/// Blinks the "ManagerGlow" below or beside it, to draw the eye to a post that wants a manager.
class ActivateManagerGlow : public engine::Component {
    void onCreate() override;
    void update() override;

    engine::Ref<engine::Object> glow;
    double oldTime = 0;
};

} // namespace game
