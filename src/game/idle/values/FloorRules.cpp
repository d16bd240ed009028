/*
 * Works out a floor's prices, output, walking time and crew from its number, its scene and its
 * level. Most start values are products over a table with one row for each floor down to this one,
 * so changing a row changes every deeper floor too. `UnitValues` then applies the level steps, the
 * city's factor, prestige and skills, none of which is included here.
 */
#include "game/idle/values/FloorRules.h"

#include "engine/base/Numbers.h"
#include "game/foundation/online/account/GroupTesting.h"

#include <array>

namespace game {

namespace {

using enum IdleTypeIds;

/// How much a floor outdoes the one above it.
struct FloorStep {
    // Multiplies both `EARN_TIME` and `CAPACITY`, so their start values keep the ratio 5 to 20 on
    // each floor.
    double production;
    /// Of the unlock price, and of the level-up price at the first level.
    double cost;
    /// Up to `easesUntil` the level-up step shrinks with the level; above, it is `lateCost`.
    double lateCost;
    int easesUntil;
    // Replaces `cost` and `lateCost` in the level-up price of the event scene, where nothing
    // eases.
    double eventCost;
};

// Levels start at 0, so `level <= never` is false and such a row uses `lateCost` throughout.
constexpr int never = -1;
constexpr FloorStep floorSteps[] = {
    {1, 1, 1, never, 1},           {50, 100, 50, 399, 149},
    {10, 30, 15, 399, 10},         {10, 20, 10, 399, 10},
    {10, 20, 10, 399, 10},         {300, 200, 100, 399, 100},
    {10, 20, 10, 399, 10},         {10, 20, 10, 399, 10},
    {10, 20, 10, 399, 10},         {10, 22, 11, 399, 10},
    {2000, 2000, 1000, 399, 200},  {50, 40, 35, 99, 20},
    {10, 55, 47.85, 99, 20},       {10, 20, 17.5, 99, 20},
    {10, 20, 17.5, 99, 20},        {20000, 20000, 17500, 99, 200},
    {10, 22, 19.25, 99, 20},       {10, 20, 17.5, 99, 20},
    {10, 20, 17.5, 99, 20},        {10, 20, 17.5, 99, 20},
    {10000, 10000, 8750, 99, 300}, {750, 1200, 1050, 99, 30},
    {750, 1000, 875, 99, 30},      {750, 1000, 1000, never, 30},
    {750, 1000, 1000, never, 30},  {10000, 10000, 10000, never, 300},
    {750, 1000, 1000, never, 30},  {750, 1500, 1500, never, 30},
    {750, 2000, 2000, never, 30},  {750, 2500, 2500, never, 30},
};
// Stands in for each floor below the 30 rows of the table.
constexpr FloorStep deeperStep{10, 20, 20, never, 20};

// Multiplies the picked number of rows 0 to `floorNumber - 1`. The first row is all ones, so floor
// 1 gives 1; for `production`, floor 2 gives 50 and floor 3 gives 50 * 10 = 500.
template <class Pick>
double productDownTo(int floorNumber, Pick pick) {
    double product = 1;
    for (int above = 0; above < floorNumber; ++above)
        product *= std::invoke(pick, above < std::ssize(floorSteps) ? floorSteps[above] : deeperStep);
    return product;
}

} // namespace

// With a top price of 15, floor 2 costs 15 * 100 = 1500 and floor 3 costs 1500 * 30 = 45,000.
double FloorRules::unlockCash() const {
    const double topFloorPrice = GroupTesting::IsGroupAFor2Groups() ? 25 : 15;
    return topFloorPrice * productDownTo(floorNumber, &FloorStep::cost);
}

double FloorRules::unlockBossMoney(double cashRate) const {
    constexpr double lowestPrice = 50;
    constexpr double highestPrice = 10'000;
    constexpr double secondsAtLowestPrice = 20'000;
    constexpr double secondsForEach = 270;

    // Also keeps the division below from a zero rate.
    if (cashRate <= 0) return highestPrice;
    const double seconds = unlockCash() / cashRate;
    if (seconds <= secondsAtLowestPrice) return lowestPrice;
    // At 1500 cash and a rate of 0.05 the wait is 30,000 seconds, and 30,000 / 270 gives 111. The
    // price jumps from 50 to 74 just past 20,000 seconds and reaches its cap at 2.7 million.
    return engine::roundEven(std::min(seconds / secondsForEach, highestPrice));
}

std::span<const UnitRules::Stat> FloorRules::stats() const {
    static constexpr Stat shown[] = {{MOVE_TIME, "Add Time"},
                                     {CAPACITY, "Money to add"},
                                     {EARN_TIME, "Earn Time"},
                                     {AMOUNT_MONEY_MOVERS, "Number of workers"}};
    return shown;
}

// A result above 0 makes `UnitValues` skip start value, steps, prestige and skills, so the walk
// depends on the level alone. These bands go by the level counted from 0.
double FloorRules::absoluteValue(IdleTypeIds id, int level) const {
    static constexpr Band walkSeconds[] = {{80, 2}, {263, 1.85}, {ever, 1.5}};
    return id == MOVE_TIME ? lookUp(walkSeconds, level) : 0;
}

double FloorRules::startValue(IdleTypeIds id, int level) const {
    switch (id) {
    case EARN_TIME: return 5 * productDownTo(floorNumber, &FloorStep::production);
    case CAPACITY: return 20 * productDownTo(floorNumber, &FloorStep::production);
    case LEVEL_UP_COST: return levelUpStartCost(level);
    case UNLOCK_CASH: return unlockCash();
    default: return 0;
    }
}

// The start cost itself depends on the level, and is then multiplied by the cost steps up to that
// level. The easing applies once for each eased row, so deeper floors ease more.
double FloorRules::levelUpStartCost(int level) const {
    const double topFloorCost = sceneId == "A1" && floorNumber == 1 ? 12 : 16;
    if (sceneId == "Scene_Event") return topFloorCost * productDownTo(floorNumber, &FloorStep::eventCost);

    // On floor 2 the start cost is 16 * 100 = 1600 at level 0 and 1200 at level 200. At level 399
    // it is 802, which meets the 800 that `lateCost` gives from level 400, so the price has no
    // visible break there.
    const double easing = 1 - level / 800.0;
    return topFloorCost * productDownTo(floorNumber, [&](const FloorStep& step) {
               return level <= step.easesUntil ? step.cost * easing : step.lateCost;
           });
}

double FloorRules::stepFactor(IdleTypeIds id, int level) const {
    static constexpr Band output[] = {{19, 1.1}, {98, 1.08}, {398, 1.07}, {ever, 1.15}};
    static constexpr Band outputLeaps[] = {{9, 1.1}, {99, 2.16}, {399, 2.14}, {ever, 2.3}};
    static constexpr Band cost[] = {{49, 1.153717569}, {98, 1.147845738}, {398, 1.1}, {749, 1.199}, {ever, 1.1752}};

    // Both output tables go by the level counted from 0: level 24, shown as 25, leaps by 2.16,
    // while level 25 steps by 1.08. This asks `leapsAt` and not `isBoostLevel`, so the last level,
    // 799, still gets its step of 2.3.
    if (id == EARN_TIME || id == CAPACITY) return leapsAt(level) ? lookUp(outputLeaps, level) : lookUp(output, level);
    return id == LEVEL_UP_COST ? lookUp(cost, level) : 1;
}

// Goes by the shown level, so the second worker comes at level 9, shown as 10. The table holds
// doubles, hence the conversion.
int FloorRules::workers(int level) const {
    static constexpr Band byShownLevel[] = {{9, 1}, {49, 2}, {99, 3}, {199, 4}, {399, 5}, {ever, 6}};
    return engine::toInt(lookUp(byShownLevel, level + 1));
}

std::span<const UnitRules::Effect> FloorRules::allowedEffects() const {
    static constexpr std::array effects{Effect::MoveSpeedIncrease, Effect::UpgradeCostDecrease,
                                        Effect::EarnSpeedIncrease};
    return effects;
}

// The two increases leave out `byTitle`'s last argument, so they give 0 for the fourth title.
float FloorRules::effectValue(Titles title, Effect effect) const {
    switch (effect) {
    case Effect::MoveSpeedIncrease: return byTitle(title, 3.5f, 5.5f, 7.5f);
    case Effect::EarnSpeedIncrease: return byTitle(title, 3, 5, 7);
    case Effect::UpgradeCostDecrease: return byTitle(title, 0.4f, 0.7f, 0.8f, 0.8f);
    default: return 0;
    }
}

bool FloorRules::leapsAt(int level) const {
    const int shown = level + 1;
    return shown == 10 || shown == 25 || shown == 50 || (shown % 100 == 0 && level <= maxLevel());
}

} // namespace game
