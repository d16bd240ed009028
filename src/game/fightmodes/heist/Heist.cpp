#include "game/fightmodes/heist/Heist.h"

#include "engine/base/CsvTable.h"
#include "engine/base/Numbers.h"

#include <algorithm>

namespace game {

namespace {

enum Column : std::size_t { Enemies, Bosses, EnemyHealth, EnemyFirepower, BossHealth, BossFirepower, Reward };

/// Where a boss joins a line-up that has `placed` enemies so far: one takes the middle, two flank it, and more
/// begin at the ends.
int placeOfBoss(int boss, int bossCount, int placed) {
    if (bossCount == 1) return 2;
    if (bossCount == 2) return boss == 0 ? 1 : 3;
    return boss == 0 || boss == 2 ? boss : placed;
}

HeistPoint readPoint(const engine::CsvRow& row) {
    const EnemyCapo enemy{row.number(EnemyHealth), row.number(EnemyFirepower), false};
    const EnemyCapo boss{row.number(BossHealth), row.number(BossFirepower), true};

    std::vector lineUp(static_cast<std::size_t>(row.integer(Enemies)), enemy);
    for (int number = 0; number < row.integer(Bosses); ++number) {
        const int placed = static_cast<int>(lineUp.size());
        lineUp.insert(lineUp.begin() + std::min(placed, placeOfBoss(number, row.integer(Bosses), placed)), boss);
    }
    return {std::move(lineUp), engine::roundToInt(row.number(Reward))};
}

} // namespace

std::vector<Heist> Heist::LoadHeistFightsFromCsv(const engine::CsvTable& table) {
    std::vector<Heist> heists(table.size() / pointCount);
    for (std::size_t row = 0; row < heists.size() * pointCount; ++row)
        heists.at(row / pointCount).heistPoints.push_back(readPoint(table.row(row)));
    return heists;
}

} // namespace game
