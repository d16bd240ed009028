/*
 * Answers which shapes hold a point, overlap or lie along a ray. Enabled colliders stand in a
 * shared list that the queries walk. Each shape gives its corners in its own space, `worldOutline`
 * moves them into the world anew for each query, and the tests run on that closed polygon: a
 * crossing count for points, and a ray against each edge for the rest, overlaps included.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Strings.h"
#include "engine/core/Service.h"
#include "engine/scenefile/Binding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr int circleCorners = 32;

struct LiveColliders : Service {
    std::vector<Collider*> all;
};

std::vector<Collider*>& liveColliders() {
    return service<LiveColliders>().all;
}

float cross(Vec2 left, Vec2 right) {
    return left.x * right.y - left.y * right.x;
}

Vec2 cornerAfter(const Outline& outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

// Counts the edges that a line to the right of the point crosses; an odd number means inside.
bool encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 from = outline[index];
        const Vec2 to = cornerAfter(outline, index);
        // A corner level with the point counts as below it. Level edges are skipped, which keeps
        // the division below from dividing by zero.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
    }
    return inside;
}

/// How many times `step` it is from `origin` to the outline's inside; none if the ray misses.
std::optional<float> stepsToReach(const Outline& outline, Vec2 origin, Vec2 step) {
    if (encloses(outline, origin)) return 0.0f;

    std::optional<float> nearest;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 edge = cornerAfter(outline, index) - outline[index];
        const float slant = cross(step, edge);
        if (slant == 0) continue;

        // For a step of (2, 0) from (0, 0) and an edge from (6, -1) to (6, 1), `slant` is 4,
        // `alongRay` 12 / 4 = 3 and `alongEdge` 2 / 4 = 0.5: a hit in the middle of the edge after
        // three steps.
        const float alongRay = cross(outline[index] - origin, edge) / slant;
        const float alongEdge = cross(outline[index] - origin, step) / slant;
        if (alongRay < 0 || alongEdge < 0 || alongEdge > 1) continue;
        nearest = std::min(alongRay, nearest.value_or(alongRay));
    }
    return nearest;
}

bool anyEdgeEnters(const Outline& edges, const Outline& area) {
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const auto steps = stepsToReach(area, edges[index], cornerAfter(edges, index) - edges[index]);
        // The step is a whole edge here, so up to 1 is still on that edge.
        if (steps && *steps <= 1) return true;
    }
    return false;
}

/// Sibling indices from the root down, which compare as the objects are drawn.
std::vector<int> placeInTree(const Collider& collider) {
    std::vector<int> place;
    for (Ref<Object> object = collider.object(); object; object = object->parent()) {
        // A parent's place is the beginning of its child's, so [0, 2] sorts before [0, 2, 1].
        place.insert(place.begin(), object->siblingIndex());
    }
    return place;
}

} // namespace

ENGINE_COMPONENT(Collider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(CircleCollider);
ENGINE_COMPONENT(PolygonCollider);

void Collider::describe(Binding<Collider>& bind) {
    ENGINE_BIND(offset);
}

bool Collider::contains(Vec2 worldPoint) const {
    return encloses(worldOutline(), worldPoint);
}

bool Collider::overlaps(const Collider& other) const {
    const Outline own = worldOutline();
    const Outline others = other.worldOutline();
    // Both ways, as no edge of a shape enters another that lies wholly inside it, while the inner
    // one's edges start inside.
    return anyEdgeEnters(own, others) || anyEdgeEnters(others, own);
}

std::vector<Ref<Collider>> Collider::contacts() const {
    std::vector<Ref<Collider>> touching;
    for (Collider* other : liveColliders()) {
        if (other != this && overlaps(*other)) touching.emplace_back(other);
    }
    return touching;
}

std::vector<Vec2> Collider::worldOutline() const {
    Outline corners = outline();
    for (Vec2& corner : corners)
        corner = object().toWorld().point(corner + offset);
    return corners;
}

void Collider::onEnable() {
    liveColliders().push_back(this);
}

void Collider::onDisable() {
    std::erase(liveColliders(), this);
}

void BoxCollider::describe(Binding<BoxCollider>& bind) {
    bind.inherit<Collider>();
    ENGINE_BIND(size);
}

std::vector<Vec2> BoxCollider::outline() const {
    // Only a size with both sides zero falls back to the rectangle. Others are centred on the
    // object's origin: (4, 2) runs from (-2, -1) to (2, 1).
    const Rect box = size == Vec2{0} ? object().rect() : Rect{-size / 2.0f, size / 2.0f};
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

void CircleCollider::describe(Binding<CircleCollider>& bind) {
    bind.inherit<Collider>();
    ENGINE_BIND(radius);
}

std::vector<Vec2> CircleCollider::outline() const {
    const Vec2 center = radius > 0 ? Vec2{0} : object().rect().center();
    const float reach = radius > 0 ? radius : object().size().x / 2;

    Outline corners;
    for (int corner = 0; corner < circleCorners; ++corner) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / circleCorners;
        corners.push_back(center + reach * Vec2{std::cos(angle), std::sin(angle)});
    }
    return corners;
}

void PolygonCollider::describe(Binding<PolygonCollider>& bind) {
    bind.inherit<Collider>();
    bind.field("points", &PolygonCollider::readPoints);
}

void PolygonCollider::readPoints(const std::string& text) {
    points.clear();
    for (const std::string_view point : split(text, ';')) {
        // Blank pieces, as between two semicolons, add no corner.
        if (!trim(point).empty()) points.push_back(parseVec2(point));
    }
}

std::vector<Ref<Collider>> collidersAt(Vec2 worldPoint) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : liveColliders()) {
        if (collider->contains(worldPoint)) found.emplace_back(collider);
    }
    // Stable, so colliders on one object stay in the order in which they were enabled.
    std::ranges::stable_sort(found, std::greater{}, [](const Ref<Collider>& each) { return placeInTree(*each); });
    return found;
}

Ref<Collider> colliderAt(Vec2 worldPoint) {
    const std::vector<Ref<Collider>> found = collidersAt(worldPoint);
    return found.empty() ? nullptr : found.front();
}

std::vector<RayHit> castRay(Vec2 origin, Vec2 direction, float maxDistance) {
    // Normalizing zero would divide by zero. Left as it is, it makes each `slant` zero, so only
    // colliders around the origin are hit. Otherwise the step has length 1 and steps are
    // distances: (3, 4) becomes (0.6, 0.8).
    const Vec2 step = direction == Vec2{0} ? direction : glm::normalize(direction);

    std::vector<RayHit> hits;
    for (Collider* collider : liveColliders()) {
        const std::optional<float> distance = stepsToReach(collider->worldOutline(), origin, step);
        if (distance && *distance <= maxDistance) hits.push_back({collider, origin + step * *distance, *distance});
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace engine
