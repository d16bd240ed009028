/*
 * Draws a shot from its own place to a point, by turning the barrel, stretching the line and
 * moving the hit to its far end. `shoot` picks the point and remembers both fighters, whom
 * `InstantiateRicochet` needs later to send an effect back.
 */
#include "game/fight/display/effects/FightsystemFX_Directed.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "game/fight/CapoField.h"
#include "game/fight/FightSceneController.h"
#include "game/fight/display/FightSystemLibrary.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/foundation/util/Taps.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {

ENGINE_COMPONENT(FightsystemFX_Directed);

void FightsystemFX_Directed::describe(engine::Binding<FightsystemFX_Directed>& bind) {
    bind.inherit<FightsystemFX>();
    ENGINE_BIND(barrel, shotLine, hit, scatter, InstantiateRicochet);
}

void FightsystemFX_Directed::shoot(FighterDisplayController& from, FighterDisplayController& at, float spread) {
    shooter = from;
    target = at;
    // With a spread of 0.5 and a scatter of (2, 1), the shot lands up to 1 unit to either side and
    // 0.5 above or below.
    const engine::Vec2 miss{engine::random().range(-spread, spread), engine::random().range(-spread, spread)};
    SetTarget(at.aimPoint() + miss * scatter);
}

void FightsystemFX_Directed::SetTarget(engine::Vec2 worldPoint) {
    const engine::Vec2 way = object().fromWorld(worldPoint);
    barrel->setRotation(glm::degrees(std::atan2(way.y, way.x)));
    shotLine->setWidth(glm::length(way));
    hit->setLocalPosition(way);
    hit->setScale(engine::random().range(0.025f, 1.0f));
}

void FightsystemFX_Directed::InstantiateRicochet() {
    // A shot aimed by `SetTarget` alone knows no fighters and never ricochets.
    if (!shooter || !target) return;
    const auto field = target->object().findInParents<CapoField>();
    if (!field || !field->capoOnField || !field->capoOnField->HasBuffOfType(BuffType::ReflectDamage)) return;

    FightSceneController::GetFightSystemLibrary().effectsList.InstantiateFX("Ricochet", field->object(),
                                                                            target->aimPoint(), 0, shooter->aimPoint());
    playSound("ricochet");
}

} // namespace game
