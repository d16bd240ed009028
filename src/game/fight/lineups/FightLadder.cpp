/*
 * Supplies enemies and bullets for each stage of the ladder. Early stages come from a fixed array,
 * later ones from a table row whose base health is scaled by the number of bosses. The same stage
 * gives the same line-up until spread is applied, which is the caller's choice and draws new
 * random values on each call.
 */
#include "game/fight/lineups/FightLadder.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "game/fight/lineups/FightTables.h"
#include "platform/files/Preferences.h"

#include <array>

namespace game::FightLadder {
namespace {

enum Column : std::size_t { BaseHealth = 0, Bosses = 1, Bullets = 3 };

struct FirstStage {
    std::size_t enemies;
    EnemyCapo enemy;
    double bullets;
};

constexpr std::array<FirstStage, builtInStages> firstStages{{
    {2, {2300, 220}, 4},
    {2, {2400, 220}, 5},
    {3, {2300, 220}, 5},
    {3, {2500, 220}, 5},
    {3, {2500, 220}, 5},
    {4, {2300, 230}, 10},
    {4, {2400, 230}, 10},
    {4, {2400, 240}, 10},
    {4, {2650, 265}, 10},
    {4, {2700, 260}, 10},
}};
/// The second enemy of the first stage, for every class but the tank.
constexpr double softerEnemyHealth = 2200;

struct Factors {
    double boss;
    double normal;
};

/// By the number of bosses.
constexpr std::array<Factors, 4> healthFactors{{{1, 1}, {1.4, 0.9375}, {1.12, 0.92}, {1.07, 0.895}}};

/// The first three draw a factor, and the others share what is left.
class Spread {
public:
    // Starts at one whole factor per enemy, so the factors add up to the number of enemies.
    explicit Spread(std::size_t enemies) : enemies(enemies), left(static_cast<float>(enemies)) {}

    double next(double value) {
        constexpr std::size_t drawing = 3;
        // With five enemies and draws of 1.1, 0.9 and 1.2, 1.8 is left and the last two get 0.9
        // each. Lists of three or fewer do not get here, so the divisor is never zero.
        if (given++ >= drawing) return engine::roundEven(left / static_cast<float>(enemies - drawing) * value);
        const float factor = engine::random().range(0.8f, 1.2f);
        left -= factor;
        return engine::roundEven(factor * value);
    }

private:
    std::size_t enemies;
    std::size_t given = 0;
    float left;
};

const FirstStage& firstStage(int stage) {
    // Stages below 1 read as the first.
    return firstStages.at(static_cast<std::size_t>(std::max(stage, 1) - 1));
}

const engine::CsvRow& rowOf(int stage) {
    // Stage 11 is row 0.
    return FightTables::row("FunFightsExport", stage - builtInStages - 1);
}

} // namespace

LineUp lineUpOf(int stage) {
    if (stage <= builtInStages) {
        LineUp enemies(firstStage(stage).enemies, firstStage(stage).enemy);
        if (stage == 1 && platform::preferences().getString("CapoClass") != "Tank")
            enemies.back().hp = softerEnemyHealth;
        return enemies;
    }
    const engine::CsvRow& row = rowOf(stage);
    const auto bosses = static_cast<std::size_t>(row.integer(Bosses));
    // A count outside the array takes the plain factors, matching fullLineUp, which then places no
    // boss. For a base of 10000 and two bosses, these get 11200 and the others 9200, which is
    // 50000 in all.
    const Factors factors = healthFactors.at(bosses < healthFactors.size() ? bosses : 0);
    return fullLineUp(row.integer(Bosses), EnemyCapo::ofHealth(factors.boss * row.number(BaseHealth), true),
                      EnemyCapo::ofHealth(factors.normal * row.number(BaseHealth)));
}

double bulletsOf(int stage) {
    return stage <= builtInStages ? firstStage(stage).bullets : rowOf(stage).number(Bullets);
}

bool hasBoss(int stage) {
    // False for the built-in stages, whose enemies leave isBoss unset.
    return std::ranges::any_of(lineUpOf(stage), &EnemyCapo::isBoss);
}

LineUp spread(LineUp enemies) {
    // Health and firepower are drawn apart, so a tougher enemy need not hit harder. The totals
    // hold, up to rounding, when all enemies start with equal values.
    Spread health(enemies.size());
    Spread firepower(enemies.size());
    for (EnemyCapo& enemy : enemies) {
        enemy.hp = health.next(enemy.hp);
        enemy.firePower = firepower.next(enemy.firePower);
    }
    return enemies;
}

} // namespace game::FightLadder
