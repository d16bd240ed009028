#pragma once

#include <vector>

namespace game {

/// One enemy of a line-up, before he is put on the board.
struct EnemyCapo {
    double hp = 0;
    double firePower = 0;
    bool isBoss = false;

    /// For the tables that give health alone.
    static EnemyCapo ofHealth(double hp, bool isBoss = false) { return {hp, hp / 10, isBoss}; }
    bool operator==(const EnemyCapo&) const = default;
};

/// The place in the list is the enemy's slot.
using LineUp = std::vector<EnemyCapo>;

/// Five enemies. One boss stands in the middle, two beside it, three in the middle and at the ends; any other count
/// gives none.
LineUp fullLineUp(int bosses, const EnemyCapo& boss, const EnemyCapo& normal);
double totalHealth(const LineUp& enemies);
double totalFirepower(const LineUp& enemies);

} // namespace game
