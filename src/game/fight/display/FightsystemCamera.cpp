/*
 * Frames the fight from the positions of those still standing. measureSpread finds the widest pair
 * at intervals, wantedFraming turns its distance and centre into a goal, and update moves the
 * camera towards that goal in limited steps. Before StartFight, or with too few standing, the goal
 * is the framing for the selection.
 */
#include "game/fight/display/FightsystemCamera.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/graphics/Camera.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/foundation/Scripts.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

constexpr float highAspect = 0.4620536f;
constexpr float wideAspect = 0.7497194f;
// With two or fewer standing the camera returns to the selection's framing.
constexpr std::size_t fewestToFollow = 3;

std::vector<engine::Vec2> placesOfStandingFighters() {
    std::vector<engine::Vec2> places;
    for (const bool friendly : {true, false}) {
        for (const auto& slot : scripts<FightManager>().slots(friendly)) {
            const auto display = slot->capoOnField ? slot->capoOnField->getFighterDisplayController() : nullptr;
            if (display && !display->isKnockedOut()) places.push_back(display->stance().worldPosition());
        }
    }
    return places;
}

} // namespace

ENGINE_COMPONENT(FightsystemCamera);

void FightsystemCamera::CameraSetup::describe(engine::Binding<CameraSetup>& bind) {
    ENGINE_BIND(Offset, SizeFactor, GUIScale);
}

void FightsystemCamera::describe(engine::Binding<FightsystemCamera>& bind) {
    ENGINE_BIND(_highCapoSelect, _wideCapoSelect, _highFight, _wideFight, distanceFactor, leastDistance, reach,
                moveStep, sizeStep, pollingTime);
}

void FightsystemCamera::StartFight() {
    fightActive = true;
    // Measures at once instead of waiting for the next poll.
    measureSpread();
}

// Takes the first framing directly, without the gradual approach of update.
void FightsystemCamera::start() {
    framing = wantedFraming();
    object().setPosition(framing.Offset);
    get<engine::Camera>().setHalfHeight(framing.SizeFactor);
}

void FightsystemCamera::update() {
    sinceLastPoll += engine::clock().unscaledDeltaTime();
    if (fightActive && sinceLastPoll >= pollingTime) measureSpread();

    framing = wantedFraming();
    auto& camera = get<engine::Camera>();
    camera.setHalfHeight(engine::moveTowards(camera.halfHeight(), framing.SizeFactor, sizeStep));

    const engine::Vec2 way = framing.Offset - object().position();
    // With a step of 0.5, a way of 5 is scaled by 0.1, and one of 0.2 by 1, so it arrives without
    // overshooting. The max also avoids dividing by a zero length.
    const engine::Vec2 place = object().position() + way * (moveStep / std::max(glm::length(way), moveStep));
    // Keeps the view within reach: 10 less a half height of 6 leaves 4 up and down. A view larger
    // than reach leaves 0, which holds the camera at the centre.
    const engine::Vec2 room = glm::max(reach - camera.halfHeight() * engine::Vec2{camera.aspect(), 1}, 0.0f);
    object().setPosition(glm::clamp(place, -room, room));
}

void FightsystemCamera::measureSpread() {
    sinceLastPoll = 0;
    // Zero doubles as the sign for wantedFraming that there is nothing to follow, so it must be
    // reset before the early return.
    capoDistance = 0;
    const std::vector<engine::Vec2> places = placesOfStandingFighters();
    if (places.size() < fewestToFollow) return;

    for (const engine::Vec2 one : places) {
        for (const engine::Vec2 other : places) {
            if (glm::distance(one, other) <= capoDistance) continue;
            capoDistance = glm::distance(one, other);
            capoCenter = (one + other) / 2.0f;
        }
    }
}

// An aspect of about 0.606 lies midway and gives t = 0.5. Beyond either end the nearer setup holds
// unchanged.
FightsystemCamera::CameraSetup FightsystemCamera::blend(const CameraSetup& high, const CameraSetup& wide) const {
    const float t = std::clamp((get<engine::Camera>().aspect() - highAspect) / (wideAspect - highAspect), 0.0f, 1.0f);
    return {glm::mix(high.Offset, wide.Offset, t), std::lerp(high.SizeFactor, wide.SizeFactor, t),
            std::lerp(high.GUIScale, wide.GUIScale, t)};
}

FightsystemCamera::CameraSetup FightsystemCamera::wantedFraming() const {
    const CameraSetup selection = blend(_highCapoSelect, _wideCapoSelect);
    if (!fightActive || capoDistance == 0) return selection;

    const CameraSetup fight = blend(_highFight, _wideFight);
    // The floor keeps the camera from closing in too far when fighters crowd together. The size is
    // capped by the selection's, so a wide spread never zooms out beyond that.
    const float spread = std::max(capoDistance, leastDistance);
    return {capoCenter - fight.Offset * (spread / distanceFactor),
            std::min(fight.SizeFactor * spread, selection.SizeFactor), fight.GUIScale};
}

} // namespace game
