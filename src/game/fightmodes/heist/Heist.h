#pragma once

#include "game/fight/lineups/EnemyCapo.h"

#include <vector>

namespace engine {
class CsvTable;
}

namespace game {

/// One fight of a heist.
struct HeistPoint {
    /// In board order.
    std::vector<EnemyCapo> enemyCapos;
    /// What a win pays.
    int heistPoints = 0;
};

/// A day's run of fights.
struct Heist {
    static constexpr int pointCount = 20;

    /// A row of the table is a point, and every twenty rows are a heist.
    static std::vector<Heist> LoadHeistFightsFromCsv(const engine::CsvTable& table);

    std::vector<HeistPoint> heistPoints;
};

} // namespace game
