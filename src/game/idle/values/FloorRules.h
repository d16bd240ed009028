#pragma once

#include "game/idle/values/UnitRules.h"

#include <string>

namespace game {

/// The numbers of a floor. The deeper it lies, the more it makes and costs.
class FloorRules : public UnitRules {
public:
    /// The top floor has the number 1.
    FloorRules(int floorNumber, std::string sceneId) : floorNumber(floorNumber), sceneId(std::move(sceneId)) {}

    /// Before the city's factor.
    double unlockCash() const;
    /// Follows from how long the business needs to earn `unlockCash`.
    double unlockBossMoney(double cashRate) const;

    IdleType type() const override { return IdleType::Floor; }
    std::span<const Stat> stats() const override;
    double absoluteValue(IdleTypeIds id, int level) const override;
    double startValue(IdleTypeIds id, int level) const override;
    double stepFactor(IdleTypeIds id, int level) const override;
    int workers(int level) const override;
    static constexpr int lastLevel = 799;
    int maxLevel() const override { return lastLevel; }
    std::span<const Effect> allowedEffects() const override;
    float effectValue(Titles title, Effect effect) const override;

private:
    bool leapsAt(int level) const override;
    double levelUpStartCost(int level) const;

    int floorNumber;
    std::string sceneId;
};

} // namespace game
