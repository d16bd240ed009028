#pragma once

#include "engine/core/Geometry.h"

namespace game {

/// Where the map's camera is: over which point, and how far away.
struct Viewpoint {
    /// From this distance a world unit is a screen unit.
    static constexpr float focalLength = 120;

    engine::Vec2 place{0};
    float distance = focalLength;

    float zoom() const { return focalLength / distance; }
};

} // namespace game
