/*
 * Supplies the start values, level steps and manager effects that `UnitValues` works into the
 * elevator's numbers. Capacity, load speed and price grow by multiplied steps, the speed by added
 * ones. Levels arrive counted from 0, but the tables and digit patterns go by the shown level,
 * which is one higher.
 */
#include "game/idle/values/ElevatorRules.h"

#include <algorithm>

namespace game {

using enum IdleTypeIds;

std::span<const UnitRules::Stat> ElevatorRules::stats() const {
    static constexpr Stat shown[] = {
        {MOVE_TIME, "Elevator speed"}, {CAPACITY, "Elevator capacity"}, {LOAD_SPEED, "Load speed"}};
    return shown;
}

double ElevatorRules::startValue(IdleTypeIds id, int /*level*/) const {
    switch (id) {
    case MOVE_TIME: return 0.5;
    case CAPACITY: return 600;
    case LOAD_SPEED: return 150;
    case LEVEL_UP_COST: return 720;
    default: return 0;
    }
}

double ElevatorRules::stepFactor(IdleTypeIds id, int level) const {
    if (id == CAPACITY || id == LOAD_SPEED) return loadStep(level + 1);
    return id == LEVEL_UP_COST ? carrierCostStep(level + 1) : 1;
}

// A leap is a band one level wide: shown level 9 gives 1.3307, 10 gives 2.653 and 11 gives 1.3299.
double ElevatorRules::loadStep(int shownLevel) {
    static constexpr Band steps[] = {
        {9, 1.3307},   {10, 2.653},   {20, 1.3299},  {39, 1.1079},   {40, 2.212},   {79, 1.1118},  {80, 1.2859},
        {149, 1.1038}, {150, 2.03},   {203, 1.1},    {249, 1.1076},  {250, 1.5339}, {349, 1.107},  {350, 2.2248},
        {400, 1.107},  {450, 1.1158}, {549, 1.115},  {550, 2.268},   {601, 1.1165}, {615, 1.1475}, {649, 1.1165},
        {650, 2.7914}, {714, 1.1441}, {800, 1.1349}, {849, 1.0733},  {850, 2.1345}, {949, 1.0733}, {950, 2.093},
        {1049, 1.073}, {1050, 2.14},  {1149, 1.073}, {ever, 1.07786}};
    // Past the table's own leaps, 1150, 1250 and so on step by 2.122, and the levels between them
    // fall to the last band's 1.07786.
    return shownLevel >= 1150 && shownLevel % 100 == 50 ? 2.122 : lookUp(steps, shownLevel);
}

// The speed starts at 0.5 and its factor stays 1, so these sums are its whole growth: level 1
// (shown 2) makes it 0.51, level 2 makes it 0.53.
double ElevatorRules::stepSummand(IdleTypeIds id, int level) const {
    if (id != MOVE_TIME) return 0;

    const int shown = level + 1;
    if (shown < 20) return shown % 2 == 1 ? 0.02 : 0.01;

    // Ever fewer levels of each ten make the lift faster.
    const auto endsIn = [shown](std::initializer_list<int> digits) {
        return std::ranges::count(digits, shown % 10) > 0;
    };
    // Shown levels 20 to 49 match no branch below and so all add 0.01. After that eight, six, four
    // and finally two of each ten do.
    bool faster = true;
    if (shown >= 800)
        faster = endsIn({1, 6});
    else if (shown >= 500)
        faster = endsIn({1, 4, 6, 9});
    else if (shown >= 100)
        faster = !endsIn({0, 3, 5, 8});
    else if (shown >= 50)
        faster = !endsIn({3, 8});
    return faster ? 0.01 : 0;
}

float ElevatorRules::effectValue(Titles title, Effect effect) const {
    switch (effect) {
    case Effect::MoveSpeedIncrease:
    case Effect::CapacityIncrease:
    case Effect::LoadSpeedIncrease: return byTitle(title, 2, 4, 6);
    case Effect::UpgradeCostDecrease: return byTitle(title, 0.4f, 0.7f, 0.8f, 0.9f);
    default: return 0;
    }
}

// In levels counted from 0 these are 9, 39, 79, 149, 249 and so on.
bool ElevatorRules::leapsAt(int level) const {
    const int shown = level + 1;
    return shown == 10 || shown == 40 || shown == 80 || (shown >= 150 && shown % 100 == 50);
}

} // namespace game
