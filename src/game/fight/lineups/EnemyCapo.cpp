/*
 * Builds the five-slot line-ups by number of bosses and adds up the health or firepower of a list.
 */
#include "game/fight/lineups/EnemyCapo.h"

#include <numeric>

namespace game {

LineUp fullLineUp(int bosses, const EnemyCapo& boss, const EnemyCapo& normal) {
    switch (bosses) {
    case 1: return {normal, normal, boss, normal, normal};
    case 2: return {normal, boss, normal, boss, normal};
    case 3: return {boss, normal, boss, normal, boss};
    default: return {normal, normal, normal, normal, normal};
    }
}

double totalHealth(const LineUp& enemies) {
    // The 0.0 keeps the sum in double and is the result for an empty list. The order of adding is
    // not fixed.
    return std::transform_reduce(enemies.begin(), enemies.end(), 0.0, std::plus(), std::mem_fn(&EnemyCapo::hp));
}

double totalFirepower(const LineUp& enemies) {
    return std::transform_reduce(enemies.begin(), enemies.end(), 0.0, std::plus(), std::mem_fn(&EnemyCapo::firePower));
}

} // namespace game
