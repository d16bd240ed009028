#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The armor around the shooting gallery's screen while the player cannot be killed. At its end it flies apart.
class GodModeEffect : public engine::Component {
public:
    static void describe(engine::Binding<GodModeEffect>& bind);

    void EndEffect();
    /// Called by the clip that `EndEffect` starts.
    void ThrowParts();

private:
    engine::Routine fadeGlows();

    float _scaleForce = 5;
    std::vector<engine::Ref<engine::Image>> glows;
};

} // namespace game
