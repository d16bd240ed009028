/*
 * Supplies the transport's start values, its growth factors per level, its crew size and the
 * strength of its managers' effects. Callers pass levels that count from 0, while the tables go by
 * the level the player sees, so the methods add 1 before they look anything up.
 */
#include "game/idle/values/BaseRules.h"

#include "engine/base/Numbers.h"

namespace game {

using enum IdleTypeIds;

std::span<const UnitRules::Stat> BaseRules::stats() const {
    static constexpr Stat shown[] = {{MOVE_TIME, "GetAwayCar time from elevator to base and back"},
                                     {CAPACITY, "GetAwayCar capacity"},
                                     {LOAD_SPEED, "Load speed"},
                                     {AMOUNT_MONEY_MOVERS, "Number of GetAwayCars"}};
    return shown;
}

double BaseRules::startValue(IdleTypeIds id, int /*level*/) const {
    switch (id) {
    case MOVE_TIME: return 2;
    case CAPACITY: return 1030;
    case LOAD_SPEED: return 129.75;
    case LEVEL_UP_COST: return 720;
    default: return 0;
    }
}

// A factor of 1 leaves the value as it was. The move time changes at one level alone, shown level
// 700, where 2 becomes 1.5.
double BaseRules::stepFactor(IdleTypeIds id, int level) const {
    const int shown = level + 1;
    switch (id) {
    case MOVE_TIME: return shown == 700 ? 0.75 : 1;
    case CAPACITY:
    case LOAD_SPEED: return loadStep(shown);
    case LEVEL_UP_COST: return carrierCostStep(shown);
    default: return 1;
    }
}

// Each band ends with the level it names: 21 to 49 give 1.1, and 50 alone gives 2.2. Past 1100 the
// full hundreds leave the table and give 2.1566, except 2400, which keeps its own 1.25.
double BaseRules::loadStep(int shownLevel) {
    static constexpr Band steps[] = {{20, 1.3},      {49, 1.1},       {50, 2.2},     {199, 1.1},     {200, 1.975},
                                     {399, 1.11},    {400, 1.2198},   {499, 1.116},  {502, 1.11},    {599, 1.1159},
                                     {600, 1.34031}, {699, 1.14108},  {700, 1.825},  {799, 1.135},   {800, 2.2623},
                                     {899, 1.07298}, {900, 2.14865},  {999, 1.0731}, {1000, 2.14},   {1099, 1.0729},
                                     {1100, 2.15},   {2399, 1.07785}, {2400, 1.25},  {ever, 1.07785}};
    const bool lateLeap = shownLevel > 1100 && shownLevel != 2400 && shownLevel % 100 == 0;
    return lateLeap ? 2.1566 : lookUp(steps, shownLevel);
}

// Load speed also grows with the crew: when the third porter comes at shown level 100, it gains
// half again on top of its step.
double BaseRules::correctedValue(double value, IdleTypeIds id, int level) const {
    return id == LOAD_SPEED ? value * workers(level) : value;
}

// Level 18 is shown as 19 and has one porter; level 19 has two.
int BaseRules::workers(int level) const {
    static constexpr Band byShownLevel[] = {{19, 1}, {99, 2}, {299, 3}, {499, 4}, {ever, mostWorkers}};
    return engine::toInt(lookUp(byShownLevel, level + 1));
}

float BaseRules::effectValue(Titles title, Effect effect) const {
    switch (effect) {
    case Effect::MoveSpeedIncrease: return byTitle(title, 3, 5, 7);
    case Effect::CapacityIncrease:
    case Effect::LoadSpeedIncrease: return byTitle(title, 3, 5, 8);
    case Effect::UpgradeCostDecrease: return byTitle(title, 0.4f, 0.7f, 0.8f, 0.9f);
    default: return 0;
    }
}

// At 20 and 500 the load's step is no larger than just before; the leap there is the additional
// porter.
bool BaseRules::leapsAt(int level) const {
    const int shown = level + 1;
    return shown == 20 || shown == 50 || shown % 100 == 0;
}

} // namespace game
