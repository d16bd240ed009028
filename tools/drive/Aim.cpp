#include "drive/Aim.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace drive {
namespace {

using engine::Vec2;

/// Points tried across a collider's width and across its height.
constexpr int samplesAcross = 16;

/// The collider through which a shot strikes the target: its own, or else that of the nearest object that holds it.
engine::Ref<engine::Collider> bodyOf(const engine::Object& target) {
    for (const engine::Object* holder = &target; holder; holder = holder->parent().get()) {
        if (const auto collider = holder->find<engine::Collider>()) return collider->isLive() ? collider : nullptr;
    }
    return nullptr;
}

/// A press there reaches ground that takes presses, and no button over it that would take the tap as a click.
bool landsOnField(Vec2 point) {
    const auto taker = engine::input().tapTargetAt(point);
    if (!taker) return false;

    bool pressed = false;
    for (const auto& component : taker->components()) {
        const auto* click = dynamic_cast<const engine::ClickHandler*>(component.get());
        if (click && click->takesClick()) return false;
        const auto* press = dynamic_cast<const engine::PressHandler*>(component.get());
        pressed = pressed || (press && press->takesPress());
    }
    return pressed;
}

/// Where the collider lies on the screen, as far as the screen goes.
engine::Rect screenBoundsOf(const engine::Collider& body) {
    engine::Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : body.worldOutline()) {
        const Vec2 onScreen = engine::toScreen(body.object(), corner);
        bounds = {glm::min(bounds.min, onScreen), glm::max(bounds.max, onScreen)};
    }
    return bounds.intersection(engine::screen().rect());
}

/// The points of a grid over the collider's place on the screen where a shot strikes it.
std::vector<Vec2> pointsThatStrike(const engine::Collider& body) {
    const engine::Rect area = screenBoundsOf(body);
    if (area.isEmpty()) return {};

    std::vector<Vec2> striking;
    for (int column = 0; column < samplesAcross; ++column) {
        for (int row = 0; row < samplesAcross; ++row) {
            const Vec2 share = (Vec2(column, row) + 0.5f) / static_cast<float>(samplesAcross);
            const Vec2 point = area.min + area.size() * share;
            const auto struck = engine::colliderAt(engine::fromScreen(body.object(), point));
            if (struck.get() == &body && landsOnField(point)) striking.push_back(point);
        }
    }
    return striking;
}

Vec2 middleOf(const std::vector<Vec2>& points) {
    Vec2 sum{0};
    for (const Vec2 point : points)
        sum += point;
    const Vec2 centre = sum / static_cast<float>(points.size());
    return *std::ranges::min_element(points, {}, [&](Vec2 point) { return glm::distance(point, centre); });
}

} // namespace

std::optional<Vec2> strikePoint(std::span<const Seen> targets) {
    for (const Seen& target : targets) {
        const auto body = bodyOf(*target.object);
        if (!body) continue;
        if (const std::vector<Vec2> striking = pointsThatStrike(*body); !striking.empty()) return middleOf(striking);
    }
    return std::nullopt;
}

} // namespace drive
