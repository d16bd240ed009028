#pragma once

#include "engine/core/Component.h"

namespace game {

/// Blasts the boards off a floor, from left to right.
class FloorEffects : public engine::Component {
public:
    void StartExplosionAnimation();

private:
    engine::Routine blast();
};

} // namespace game
