/*
 * Keeps each balancing table in shared state after its first read, so later lookups don't read the
 * file again.
 */
#include "game/fight/lineups/FightTables.h"

#include "engine/base/State.h"
#include "engine/scenefile/Assets.h"

#include <fmt/format.h>

namespace game::FightTables {
namespace {

auto& tables = engine::state<std::map<std::string, engine::CsvTable, std::less<>>>();

} // namespace

const engine::CsvTable& table(std::string_view name) {
    if (const auto known = tables.find(name); known != tables.end()) return known->second;
    // References into a std::map stay valid as more tables are added, so callers may hold on to
    // theirs.
    return tables.emplace(name, engine::readTable(fmt::format("fight/{}.csv", name))).first->second;
}

const engine::CsvRow& row(std::string_view name, int index) {
    const engine::CsvTable& rows = table(name);
    // Negative indices take the first row. With 10 rows, index 12 gives row 9.
    return rows.row(std::min(static_cast<std::size_t>(std::max(index, 0)), rows.size() - 1));
}

} // namespace game::FightTables
