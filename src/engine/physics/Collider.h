#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A shape that queries can find while it is enabled and active. Colliders stop nothing and push nothing.
class Collider : public Component {
public:
    static void describe(Binding<Collider>& bind);

    bool contains(Vec2 worldPoint) const;
    bool overlaps(const Collider& other) const;
    /// The other colliders that this one overlaps now.
    std::vector<Ref<Collider>> contacts() const;
    /// The corners of the shape in the world, in order.
    std::vector<Vec2> worldOutline() const;

    void setOffset(Vec2 newOffset) { offset = newOffset; }

private:
    void onEnable() override;
    void onDisable() override;
    /// In the object's own space, before the offset.
    virtual std::vector<Vec2> outline() const = 0;

    Vec2 offset{0};
};

class BoxCollider : public Collider {
public:
    static void describe(Binding<BoxCollider>& bind);

    /// Zero means the object's rectangle.
    void setSize(Vec2 newSize) { size = newSize; }

private:
    std::vector<Vec2> outline() const override;

    Vec2 size{0};
};

class CircleCollider : public Collider {
public:
    static void describe(Binding<CircleCollider>& bind);

    /// Zero means half the object's width.
    void setRadius(float newRadius) { radius = newRadius; }

private:
    std::vector<Vec2> outline() const override;

    float radius = 0;
};

class PolygonCollider : public Collider {
public:
    static void describe(Binding<PolygonCollider>& bind);

    void setPoints(std::vector<Vec2> newPoints) { points = std::move(newPoints); }

private:
    std::vector<Vec2> outline() const override { return points; }
    void readPoints(const std::string& text);

    std::vector<Vec2> points;
};

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// The colliders under a point, the one that comes last in its scene's tree (and so is drawn on top) first.
std::vector<Ref<Collider>> collidersAt(Vec2 worldPoint);
/// The first of `collidersAt`, or none.
Ref<Collider> colliderAt(Vec2 worldPoint);
/// The colliders along a ray, nearest first. One that holds the origin is hit there.
std::vector<RayHit> castRay(Vec2 origin, Vec2 direction, float maxDistance = 1e9f);

} // namespace engine
