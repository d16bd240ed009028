#pragma once

namespace game {

/// One enemy of a line-up.
struct EnemyCapo {
    double hp = 0;
    double firePower = 0;
    bool isBoss = false;
};

} // namespace game
