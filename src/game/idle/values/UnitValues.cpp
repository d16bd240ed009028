/*
 * Turns a unit's rules into final values for one business and keeps them. `at` finds the entry for
 * a level, `levelOf` first extending the running steps that far, and `compute` fills in the value
 * on first request. City and prestige factors are fixed at construction, and skills are read when
 * a value is computed, so later changes don't reach values already kept.
 */
#include "game/idle/values/UnitValues.h"

#include "game/foundation/state/Location.h"
#include "game/idle/values/Bonuses.h"

namespace game {

using enum IdleTypeIds;

UnitValues::UnitValues(std::unique_ptr<const UnitRules> rules, std::string_view sceneId, int prestigeCounter)
    : unitRules(std::move(rules)), costFactor(costFactorOf(sceneId)),
      prestigeFactor(bonuses::prestige(sceneId, prestigeCounter)) {}

double UnitValues::at(IdleTypeIds id, int level) {
    Level& entry = levelOf(id, level);
    // `compute` leaves the vectors alone, so `entry` still refers to the same element when the
    // result is stored.
    if (!entry.value) entry.value = compute(id, level, entry);
    return *entry.value;
}

double UnitValues::costFactorOf(std::string_view sceneId) {
    switch (locationOf(sceneId)) {
    case Location::Location2: return 1.19;
    case Location::Location3: return 2.5;
    case Location::Location4: return 7.5;
    case Location::Location5: return 15;
    case Location::EventLocation: return 1.2;
    default: return 1;
    }
}

// The reference holds until a higher level of the same value is asked for, as growth may move the
// entries.
UnitValues::Level& UnitValues::levelOf(IdleTypeIds id, int level) {
    std::vector<Level>& levels = levelsById.at(static_cast<std::size_t>(id));
    // Level 0 has taken no step: factor 1, summand 0.
    if (levels.empty()) levels.emplace_back();

    for (int next = static_cast<int>(levels.size()); next <= level; ++next) {
        const Level& below = levels.back();
        levels.push_back({below.factor * unitRules->stepFactor(id, next),
                          below.summand + unitRules->stepSummand(id, next), std::nullopt});
    }
    return levels[static_cast<std::size_t>(std::max(level, 0))];
}

double UnitValues::compute(IdleTypeIds id, int level, const Level& steps) const {
    if (id == AMOUNT_MONEY_MOVERS) return unitRules->workers(level);
    if (const double fixed = unitRules->absoluteValue(id, level); fixed > 0) return fixed;

    const double stepped = unitRules->startValue(id, level) * sceneFactor(id) * steps.factor + steps.summand;
    return unitRules->correctedValue(stepped, id, level) * bonuses::unitSkills(unitRules->type(), id);
}

// Prices follow the city and not prestige; `MOVE_TIME` follows neither.
double UnitValues::sceneFactor(IdleTypeIds id) const {
    if (id == LEVEL_UP_COST || id == UNLOCK_CASH) return costFactor;
    return id == MOVE_TIME ? 1 : prestigeFactor;
}

} // namespace game
