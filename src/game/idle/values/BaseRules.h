#pragma once

#include "game/idle/values/UnitRules.h"

namespace game {

/// The numbers of the transport. `CAPACITY` is one porter's load; the car takes as much as all of them.
class BaseRules : public UnitRules {
public:
    IdleType type() const override { return IdleType::Base; }
    std::span<const Stat> stats() const override;
    double startValue(IdleTypeIds id, int level) const override;
    double stepFactor(IdleTypeIds id, int level) const override;
    double correctedValue(double value, IdleTypeIds id, int level) const override;
    int workers(int level) const override;
    static constexpr int lastLevel = 2399;
    /// Porters at the last level.
    static constexpr std::size_t mostWorkers = 5;
    int maxLevel() const override { return lastLevel; }
    float effectValue(Titles title, Effect effect) const override;

private:
    bool leapsAt(int level) const override;
    static double loadStep(int shownLevel);
};

} // namespace game
