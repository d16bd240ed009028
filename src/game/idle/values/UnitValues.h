#pragma once

#include "game/idle/values/UnitRules.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A unit's values at each level in one business: its rules with the city, prestige and skills worked in. Each is
/// computed once, so a new skill shows when the scene is next loaded.
class UnitValues {
public:
    UnitValues(std::unique_ptr<const UnitRules> rules, std::string_view sceneId, int prestigeCounter);

    const UnitRules& rules() const { return *unitRules; }
    double at(IdleTypeIds id, int level);

    /// Prices are higher in the later cities.
    static double costFactorOf(std::string_view sceneId);

private:
    /// All steps up to one level, and that level's value once it was asked for.
    struct Level {
        double factor = 1;
        double summand = 0;
        std::optional<double> value;
    };

    Level& levelOf(IdleTypeIds id, int level);
    double compute(IdleTypeIds id, int level, const Level& steps) const;
    double sceneFactor(IdleTypeIds id) const;

    std::unique_ptr<const UnitRules> unitRules;
    double costFactor;
    double prestigeFactor;
    std::array<std::vector<Level>, static_cast<std::size_t>(IdleTypeIds::UNLOCK_SUPER_CASH) + 1> levelsById;
};

} // namespace game
