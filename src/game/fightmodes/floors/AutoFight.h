#pragma once

#include "game/foundation/util/IdleNumber.h"

#include <algorithm>

namespace game {

struct AutoFightSide {
    IdleNumber health;
    IdleNumber firepower;
};

/// A fight between two totals. Both sides strike at once, so both can fall in the same round; that is a defeat.
struct AutoFight {
    void EndRound() {
        gang.health = std::max(0.0, gang.health - squad.firepower);
        squad.health = std::max(0.0, squad.health - gang.firepower);
    }
    bool isOver() const { return gang.health <= 0 || squad.health <= 0; }
    bool isWon() const { return gang.health <= 0 && squad.health > 0; }

    AutoFightSide squad;
    AutoFightSide gang;
};

} // namespace game
