/*
 * Holds the fixed catalogue of super managers and derives prices, displayed effect values and
 * passive effects from a manager's level. The catalogue is built once, and `named` hands out
 * copies of its entries. The passive effects hang on two things: the name picks a table of three,
 * and the level decides how many of them, from the front, are unlocked. The stage found by
 * `getStageForPassiveEffect` therefore serves both the list of effects and the progress towards
 * the next one.
 */
#include "game/idle/managers/SuperManagerObject.h"

#include "engine/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {

using enum ManagerObject::Effect;
using Passives = std::array<SuperManagerObject::Passive, 3>;

// The order matters: the first entry is unlocked at level 10, the second at 30 and the third at
// 50.
constexpr Passives haulerPassives{{{MoveSpeedIncrease, 8}, {LoadSpeedIncrease, 8}, {CapacityIncrease, 2}}};
constexpr Passives earnerPassives{{{ReduceBlockadeCosts, 0.5}, {IncreaseIncome, 1.25}, {UpgradeCostDecrease, 0.9}}};
constexpr Passives fixerPassives{{{ReduceBlockadeCosts, 0.5}, {CapacityIncrease, 2}, {UpgradeCostDecrease, 0.9}}};

// Forty-nine levels double a factor, and take a discount from 90 to 99 per cent.
constexpr double bonusFactorForLevel = 1.014246386967;
constexpr double bonusFactorForUpgradeCostDecrease = 1.0019469986555;

// Indexed by the present level: entry 0 is the price of unlocking, and entry 9 pays for the step
// from level 9 to 10.
constexpr std::array diamondsBelowLevelTen{5000, 200, 300, 400, 500, 600, 700, 900, 900, 1000};

// Level and assignment keep their defaults, so each entry starts locked and free.
SuperManagerObject make(std::string name, int picture, IdleType unit, std::vector<ManagerObject::Effect> effects,
                        float value, bool fromEvent = false) {
    SuperManagerObject manager;
    manager.managerName = std::move(name);
    manager.spriteIndex = picture;
    manager.idleType = unit;
    manager.superManagerEffects = std::move(effects);
    manager.effectValue = value;
    manager.isEventManager = fromEvent;
    manager.title = ManagerObject::Titles::SuperManager;
    manager.effectTime = 300;
    manager.coolDownTime = 1800;
    return manager;
}

} // namespace

const std::vector<SuperManagerObject>& SuperManagerObject::catalogue() {
    static const std::vector all{
        make("Cigar Cigarros", 0, IdleType::Floor, {EarnSpeedIncrease, MoveSpeedIncrease}, 8),
        make("Paddy Patrick", 1, IdleType::Elevator, {UpgradeCostDecrease}, 0.9f),
        make("Rusty Kalnik", 2, IdleType::Floor, {CapacityIncrease, EarnSpeedIncrease}, 10),
        make("Jacques Cheval", 3, IdleType::Base, {CapacityIncrease, MoveSpeedIncrease}, 10),
        make("Carlo Cash", 4, IdleType::Floor, {UpgradeCostDecrease}, 0.9f),
        make("Tino Tuner", 5, IdleType::Elevator, {CapacityIncrease, MoveSpeedIncrease}, 10, true),
    };
    return all;
}

SuperManagerObject SuperManagerObject::named(std::string_view name) {
    const auto match = std::ranges::find(catalogue(), name, &SuperManagerObject::managerName);
    if (match == catalogue().end()) throw std::invalid_argument("no super manager is named " + std::string(name));
    return *match;
}

void SuperManagerObject::assignTo(std::string sceneId) {
    isInUse = true;
    activeScene = std::move(sceneId);
}

void SuperManagerObject::release() {
    isInUse = false;
    activeScene.clear();
}

int SuperManagerObject::getDiamondsNeededForNextLevel() const {
    if (level >= maxLevel) return 0;
    if (level < 10) return diamondsBelowLevelTen.at(static_cast<std::size_t>(level));

    // Each further ten levels climb from one step to ten, and the step grows by 100.
    const int step = 100 * (level / 10 + 1);
    return step * (level % 10 + 1);
}

double SuperManagerObject::getEffectValueAtLevel() const {
    // The first effect alone decides the growth, and `at` throws if the list of effects is empty.
    const bool isDiscount = superManagerEffects.at(0) == UpgradeCostDecrease;
    const double growth = isDiscount ? bonusFactorForUpgradeCostDecrease : bonusFactorForLevel;
    // Level 1 gives `effectValue` itself, and a value of 8 reaches about 16 at level 50. At level
    // 0 the exponent is -1, so the result lies slightly below `effectValue`.
    return static_cast<double>(effectValue) * std::pow(growth, level - 1);
}

std::span<const SuperManagerObject::Passive> SuperManagerObject::getAllPassiveEffectForSuperManager() const {
    if (managerName == "Paddy Patrick" || managerName == "Carlo Cash") return haulerPassives;
    // Names not listed here, among them Jacques Cheval and Tino Tuner, get the last table.
    return managerName == "Rusty Kalnik" ? earnerPassives : fixerPassives;
}

std::span<const SuperManagerObject::Passive> SuperManagerObject::getAvailablePassiveEffectForSuperManager() const {
    // `first` needs a count within the table: there are three thresholds, so each table must hold
    // at least three entries. The span stays valid because the tables are constants.
    return getAllPassiveEffectForSuperManager().first(getStageForPassiveEffect());
}

std::size_t SuperManagerObject::getStageForPassiveEffect() const {
    // `upper_bound` finds the first threshold above the level, so a threshold counts as soon as it
    // is reached: level 9 gives 0, level 10 gives 1, level 30 gives 2 and level 50 gives 3.
    return static_cast<std::size_t>(std::ranges::upper_bound(levelsForPassiveEffect, level) -
                                    levelsForPassiveEffect.begin());
}

std::optional<int> SuperManagerObject::nextPassiveLevel() const {
    const std::size_t stage = getStageForPassiveEffect();
    if (stage == levelsForPassiveEffect.size()) return std::nullopt;
    return levelsForPassiveEffect.at(stage);
}

double SuperManagerObject::getProgressToNextPassiveEffect() const {
    const std::optional<int> next = nextPassiveLevel();
    if (!next) return 1;

    const std::size_t stage = getStageForPassiveEffect();
    const int last = stage == 0 ? 0 : levelsForPassiveEffect.at(stage - 1);
    // Level 15 lies between 10 and 30, which gives 5 / 20 = 0.25. The cast keeps this from being
    // an integer division.
    return engine::roundEven(static_cast<double>(level - last) / (*next - last), 2);
}

} // namespace game
