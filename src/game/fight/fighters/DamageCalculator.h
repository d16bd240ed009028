#pragma once

#include <algorithm>

/// Armor is counted in points, each of which takes one percent off a hit. Negative armor adds to it.
namespace game::DamageCalculator {

constexpr double MinDamagePercent = 0.5;
constexpr double MaxDamagePercent = 1.5;
constexpr double PercentPerArmor = 0.01;

/// The share of a hit that gets through.
constexpr double GetFactorForArmor(double armor) {
    return std::clamp(1 - armor * PercentPerArmor, MinDamagePercent, MaxDamagePercent);
}

constexpr double CalculateDamage(double armor, double incomingDamage) {
    return incomingDamage * GetFactorForArmor(armor);
}

} // namespace game::DamageCalculator
