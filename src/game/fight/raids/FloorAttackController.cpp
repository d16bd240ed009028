/*
 * Plays raid and boost effects on demand through RaidPlaces, with the floor, headcount and time
 * held by this component.
 */
#include "game/fight/raids/FloorAttackController.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "game/fight/raids/FloorAttack_FX.h"
#include "game/fight/raids/RaidPlaces.h"

namespace game {

ENGINE_COMPONENT(FloorAttackController);

void FloorAttackController::describe(engine::Binding<FloorAttackController>& bind) {
    ENGINE_BIND(number, time, floor, SetFloor, InitAttack, InitElevatorAttack, InitBaseAttack, BoostFloor, BoostLift,
                BoostCar);
}

void FloorAttackController::SetFloor(float value) {
    floor = engine::toInt(value);
}

void FloorAttackController::showRaid(IdleType part) const {
    // InitAttack has to come before the gang's first update, or the countdown would stand at 0 and
    // the gang would leave at once.
    RaidPlaces::spawnRaid(part, floor).InitAttack(time, number);
}

void FloorAttackController::toggleBoost(IdleType part) const {
    RaidPlaces::toggleBoost(part, floor);
}

} // namespace game
