/*
 * Draws a road through a row of points and drives a car along it. Progress holds the car's place:
 * its whole part picks the stretch and its fraction the place on it, so 3.25 lies between points 3
 * and 4. Each update moves Progress towards ProgressStep, then shows it on points, road and car.
 * SetProgress reads the road segments, so onCreate must have laid them before.
 */
#include "game/fightmodes/heist/HeistPathPrefab.h"

#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "game/foundation/Foundation.h"

namespace game {

using engine::Vec2;

namespace {

/// The values of a point's animation parameter "State".
enum PointState { Ahead, Passed, Reached };

/// The town that a point keeps between itself and the side of the screen, so that no disc touches the edge.
constexpr float sideRoom = 48;

// In degrees from the x axis: a way of (0, 5) gives 90.
float directionOf(Vec2 way) {
    return glm::degrees(std::atan2(way.y, way.x));
}

} // namespace

ENGINE_COMPONENT(HeistPathPrefab);

void HeistPathPrefab::describe(engine::Binding<HeistPathPrefab>& bind) {
    ENGINE_BIND(map, roads, points, playerIcon, pathSegmentPrefab, pathProgressSegmentPrefab);
    ENGINE_BIND(animSpeed, turnSpeed, carPosition, SelfDestruct);
}

void HeistPathPrefab::onCreate() {
    StartPath();
}

void HeistPathPrefab::StartPath() {
    // Twenty points have nineteen stretches between them. Both kinds of segment share one parent,
    // so the plain one goes to the back, where it cannot cover the progress segment of its
    // neighbour.
    for (int point = 0; point < points->childCount() - 1; ++point) {
        CreatePath(pathSegmentPrefab, point).moveToBack();
        progressSegments.emplace_back(CreatePath(pathProgressSegmentPrefab, point));
    }
}

Vec2 HeistPathPrefab::positionOf(int point) const {
    return points->child(point).position();
}

engine::Object& HeistPathPrefab::CreatePath(const engine::TemplateRef& segment, int fromPoint) const {
    const Vec2 way = positionOf(fromPoint + 1) - positionOf(fromPoint);
    engine::Object& road = segment.instantiate(roads);
    road.setPosition(positionOf(fromPoint));
    road.setRotation(directionOf(way));
    // From (0, 0) to (30, 40) the road is 50 wide before it is turned.
    road.setWidth(glm::length(way));
    return road;
}

void HeistPathPrefab::SetProgress(int progressStep, float initialProgress) {
    ProgressStep = progressStep;
    Progress = initialProgress;
    // Turns the car at once, as placeCar would otherwise swing it round over several frames.
    playerIcon->setRotation(progressSegments.at(static_cast<std::size_t>(stretch()))->rotation());
    // pan adds to the map's position, so taking that position off first makes this a move to a
    // fixed place, with the point at the centre as far as the limits allow.
    pan(-positionOf(engine::floorToInt(initialProgress)) - map->position());
}

void HeistPathPrefab::pan(Vec2 distance) {
    const Vec2 view = object().size();
    // A map 3000 high in a view of 2000 may move 500 up or down. One smaller than the view gets 0
    // and stays centred.
    Vec2 least = -glm::max(Vec2{0}, (map->size() - view) / 2.f);
    Vec2 most = -least;

    // Where the view is wide enough for the whole road, every point keeps its room from the sides.
    const auto [left, right] = pathSides();
    // With sides at -200 and 300 in a view of 700, room is 200 and middle is 50, so x may run from
    // -150 to 50. At -150 the left side lies at -350, just on the edge of the view.
    const float room = view.x - (right - left);
    if (room >= 0) {
        const float middle = (left + right) / 2;
        least.x = std::max(least.x, -middle - room / 2);
        most.x = std::min(most.x, -middle + room / 2);
    }
    // Narrowing can push most below least, and a clamp needs its bounds in order, so least wins
    // then.
    map->setPosition(glm::clamp(map->position() + distance, least, glm::max(least, most)));
}

std::pair<float, float> HeistPathPrefab::pathSides() const {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const auto& point : points->children()) {
        const float halfWidth = point->size().x / 2 + sideRoom;
        left = std::min(left, point->position().x - halfWidth);
        right = std::max(right, point->position().x + halfWidth);
    }
    return {left, right};
}

void HeistPathPrefab::FadeOut() {
    get<engine::Animator>().setTrigger("FadeOut");
}

int HeistPathPrefab::stretch() const {
    // At the last point, 19, no stretch begins, so the result is 18 and the car stands at the far
    // end of that one.
    return std::clamp(engine::floorToInt(Progress), 0, points->childCount() - 2);
}

void HeistPathPrefab::update() {
    drive();
    showProgress();
    placeCar();
    // The window may have been resized.
    pan(Vec2{0});
}

void HeistPathPrefab::drive() {
    const float length = glm::distance(positionOf(stretch()), positionOf(stretch() + 1));
    // Progress counts stretches, not units, so the speed is divided by the length: 200 units a
    // second on a stretch of 400 adds 0.5 a second.
    const float step = animSpeed * engine::clock().deltaTime() / length;
    Progress = engine::moveTowards(Progress, static_cast<float>(ProgressStep), step);
}

void HeistPathPrefab::showProgress() const {
    for (int point = 0; point < points->childCount(); ++point) {
        const float beyond = Progress - static_cast<float>(point);
        // Reached needs exact equality: at 3.0 point 3 is Reached, at 3.1 it is Passed.
        const PointState state = beyond == 0 ? Reached : beyond > 0 ? Passed : Ahead;
        points->child(point).get<engine::Animator>().setInt("State", state);

        if (std::cmp_less(point, progressSegments.size())) {
            auto& road = progressSegments.at(static_cast<std::size_t>(point))->get<engine::Image>();
            // The same curve places the car, so the filled road ends where the car is.
            road.setFillAmount(carPosition.evaluate(engine::clamp01(beyond)));
        }
    }
}

void HeistPathPrefab::placeCar() const {
    const Vec2 from = positionOf(stretch());
    const Vec2 to = positionOf(stretch() + 1);
    playerIcon->setPosition(glm::mix(from, to, carPosition.evaluate(Progress - static_cast<float>(stretch()))));

    // The remainder lies between -180 and 180, which picks the shorter way round: from 170 to -170
    // the difference of -340 becomes 20.
    const float turnLeft = std::remainder(directionOf(to - from) - playerIcon->rotation(), 360.f);
    const float mostTurn = turnSpeed * engine::clock().deltaTime();
    playerIcon->setRotation(playerIcon->rotation() + std::clamp(turnLeft, -mostTurn, mostTurn));
}

} // namespace game
