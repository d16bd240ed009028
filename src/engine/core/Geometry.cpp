/*
 * Builds, inverts and applies 2D mappings held as two axes and an origin.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

Affine Affine::of(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};

    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, translation};
}

Rect Affine::bounds(const Rect& local) const {
    // Works from the centre: a 4 by 2 rectangle turned by 90 degrees has half (2, 1) and reach (1,
    // 2), so its bounds are 2 by 4.
    const Vec2 half = local.size() * 0.5f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const Vec2 center = point(local.center());
    return {center - reach, center + reach};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};

    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The inverse must take the old origin to zero; direction() ignores result.origin, which is
    // still unset.
    result.origin = -result.direction(origin);
    return result;
}

} // namespace engine
