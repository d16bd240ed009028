#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// Nothing for an empty rectangle, also one whose corners lie the wrong way round.
    float area() const { return isEmpty() ? 0 : size().x * size().y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle, inwards.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Maps one coordinate space into another: scale, rotation, then translation.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine of(Vec2 translation, float degrees, Vec2 scale);

    Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 point(Vec2 local) const { return origin + direction(local); }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& local) const;
    /// A mapping that is scaled to nothing has no inverse; the result then maps everything to zero.
    Affine inverse() const;

    Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
    }
};

} // namespace engine
