#pragma once

#include "game/idle/values/UnitRules.h"

namespace game {

/// The numbers of the elevator. Its `MOVE_TIME` is a speed, in floors a second.
class ElevatorRules : public UnitRules {
public:
    IdleType type() const override { return IdleType::Elevator; }
    std::span<const Stat> stats() const override;
    double startValue(IdleTypeIds id, int level) const override;
    double stepFactor(IdleTypeIds id, int level) const override;
    double stepSummand(IdleTypeIds id, int level) const override;
    int workers(int /*level*/) const override { return 1; }
    static constexpr int lastLevel = 2399;
    int maxLevel() const override { return lastLevel; }
    float effectValue(Titles title, Effect effect) const override;
    double withManagerFactor(IdleTypeIds /*id*/, double value, double factor) const override { return value * factor; }

private:
    bool leapsAt(int level) const override;
    static double loadStep(int shownLevel);
};

} // namespace game
