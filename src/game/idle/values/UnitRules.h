#pragma once

#include "game/idle/managers/ManagerObject.h"

#include <span>
#include <string_view>

namespace game {

/// The numbers of one kind of production unit, before anything that the player has gained. A `level` counts from 0.
class UnitRules {
public:
    using Effect = ManagerObject::Effect;
    using Titles = ManagerObject::Titles;

    /// One of the values that the level-up popup lists.
    struct Stat {
        IdleTypeIds id;
        std::string_view nameKey;
    };

    virtual ~UnitRules() = default;

    virtual IdleType type() const = 0;
    virtual std::span<const Stat> stats() const = 0;

    /// Above 0 for a value that follows from the level alone.
    virtual double absoluteValue(IdleTypeIds /*id*/, int /*level*/) const { return 0; }
    /// What the steps of all levels up to `level` are applied to.
    virtual double startValue(IdleTypeIds id, int level) const = 0;
    /// The step that leads to `level` multiplies or adds.
    virtual double stepFactor(IdleTypeIds id, int level) const = 0;
    virtual double stepSummand(IdleTypeIds /*id*/, int /*level*/) const { return 0; }
    virtual double correctedValue(double value, IdleTypeIds /*id*/, int /*level*/) const { return value; }
    virtual int workers(int level) const = 0;

    virtual int maxLevel() const = 0;
    /// The levels at which the values leap.
    bool isBoostLevel(int level) const { return level < maxLevel() && leapsAt(level); }
    /// The highest level where no boost level is left.
    int nextBoostLevel(int level) const;
    /// 0 below the first.
    int lastBoostLevel(int level) const;

    virtual std::span<const Effect> allowedEffects() const;
    virtual float effectValue(Titles title, Effect effect) const = 0;
    /// What a manager's factor does to a value: a time shrinks where anything else grows.
    virtual double withManagerFactor(IdleTypeIds id, double value, double factor) const;

protected:
    /// A row of a table by level, which holds from the end of the row before.
    struct Band {
        int upTo;
        double value;
    };
    static constexpr int ever = std::numeric_limits<int>::max();

    static double lookUp(std::span<const Band> bands, int level);
    static float byTitle(Titles title, float junior, float senior, float executive, float superManager = 0);
    /// The elevator and the transport share their prices.
    static double carrierCostStep(int shownLevel);

private:
    virtual bool leapsAt(int level) const = 0;
};

} // namespace game
