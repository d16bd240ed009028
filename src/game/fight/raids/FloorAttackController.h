#pragma once

#include "engine/core/Component.h"
#include "game/idle/state/IdleType.h"

namespace game {

/// For a developer's buttons: shows raids and boosts in the open business, without blocking or boosting anything.
class FloorAttackController : public engine::Component {
public:
    static void describe(engine::Binding<FloorAttackController>& bind);

    /// From 0; a slider's value.
    void SetFloor(float value);
    void InitAttack() const { showRaid(IdleType::Floor); }
    void InitElevatorAttack() const { showRaid(IdleType::Elevator); }
    void InitBaseAttack() const { showRaid(IdleType::Base); }
    void BoostFloor() const { toggleBoost(IdleType::Floor); }
    void BoostLift() const { toggleBoost(IdleType::Elevator); }
    void BoostCar() const { toggleBoost(IdleType::Base); }

    /// Of attackers.
    int number = 1;
    /// Seconds on the countdown.
    float time = 60;

private:
    void showRaid(IdleType part) const;
    void toggleBoost(IdleType part) const;

    int floor = 0;
};

} // namespace game
