#pragma once

#include "engine/base/State.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace game {

/// Interface units to a world unit, measured once on "DebugObject": a rectangle whose lower left corner is the origin.
class Local2WorldCalculator {
public:
    static float GetXScale() { return scales().x; }
    static float GetYScale() { return scales().y; }

private:
    static engine::Vec2 scales();

    static inline auto& measured = engine::state<std::optional<engine::Vec2>>();
};

} // namespace game
