/*
 * Holds what the units share: the search for boost levels, the lookup in level tables, and
 * defaults that a unit may override. The searches rest on each unit's own `leapsAt` and
 * `maxLevel`, and the tables of the derived classes are read through `lookUp`.
 */
#include "game/idle/values/UnitRules.h"

#include <algorithm>
#include <array>

namespace game {

// Looks strictly above `level`: on a floor, 9 leads to 24. A level at or past the maximum comes
// back unchanged.
int UnitRules::nextBoostLevel(int level) const {
    while (level < maxLevel()) {
        if (isBoostLevel(++level)) break;
    }
    return level;
}

// Counts `level` itself, so on a floor 24 stays 24 and 30 falls back to 24.
int UnitRules::lastBoostLevel(int level) const {
    while (level > 0 && !isBoostLevel(level))
        --level;
    return level;
}

std::span<const UnitRules::Effect> UnitRules::allowedEffects() const {
    static constexpr std::array effects{Effect::MoveSpeedIncrease, Effect::UpgradeCostDecrease,
                                        Effect::LoadSpeedIncrease, Effect::CapacityIncrease};
    return effects;
}

double UnitRules::withManagerFactor(IdleTypeIds id, double value, double factor) const {
    return id == IdleTypeIds::MOVE_TIME ? value / factor : value * factor;
}

// Takes the first band whose `upTo` is not below the level, so `upTo` is inclusive. The bands must
// ascend and end with `ever`, or a high level would read past the table.
double UnitRules::lookUp(std::span<const Band> bands, int level) {
    return std::ranges::lower_bound(bands, level, {}, &Band::upTo)->value;
}

// The title's number is the index, and `at` throws for one beyond the fourth.
float UnitRules::byTitle(Titles title, float junior, float senior, float executive, float superManager) {
    return std::array{junior, senior, executive, superManager}.at(static_cast<std::size_t>(title));
}

double UnitRules::carrierCostStep(int shownLevel) {
    static constexpr Band steps[] = {{10, 1.1996},  {19, 1.1995}, {120, 1.1293},  {200, 1.13},     {201, 1.074},
                                     {400, 1.13},   {401, 1.017}, {601, 1.12925}, {615, 1.140475}, {649, 1.13},
                                     {650, 1.4813}, {705, 1.14},  {802, 1.1378},  {831, 1.0984},   {ever, 1.09793}};
    return lookUp(steps, shownLevel);
}

} // namespace game
