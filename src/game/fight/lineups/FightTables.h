#pragma once

#include "engine/base/CsvTable.h"

/// The balancing tables below "fight/", each read on first use.
namespace game::FightTables {

const engine::CsvTable& table(std::string_view name);
/// From 0. Past the end the last row holds.
const engine::CsvRow& row(std::string_view name, int index);

} // namespace game::FightTables
