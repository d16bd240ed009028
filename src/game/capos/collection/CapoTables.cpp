#include "game/capos/collection/CapoTables.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"

#include <map>

namespace game::CapoTables {

namespace {

using enum Capo::CapoRarityType;

struct Levels {
    Levels() {
        constexpr std::pair<Capo::CapoRarityType, std::size_t> healthColumns[] = {
            {Legendary, 1}, {Rare, 2}, {Epic, 3}, {Player, 4}};
        for (const engine::CsvRow& row : engine::readTable("capos/CapoScalingExport.csv")) {
            costs.push_back(row.number(0));
            for (const auto& [rarity, column] : healthColumns) {
                // The columns of the lesser rarities are shorter, and padded with zeros.
                if (row.number(column) > 0) health[rarity].push_back(row.number(column));
            }
        }
    }

    std::vector<double> costs;
    std::map<Capo::CapoRarityType, std::vector<double>> health;
};

struct Stars {
    Stars() {
        for (const engine::CsvRow& row : engine::readTable("capos/StarLevelExport.csv")) {
            maxLevels.push_back(row.integer(1));
            factors.push_back(row.number(2));
        }
    }

    std::vector<int> maxLevels;
    std::vector<double> factors;
};

template <class Table>
const Table& table() {
    static const Table loaded;
    return loaded;
}

std::size_t rowOf(int number) {
    return static_cast<std::size_t>(number - 1);
}

} // namespace

double levelCost(int level) {
    return table<Levels>().costs.at(rowOf(level));
}

double health(Capo::CapoRarityType rarity, int level) {
    return table<Levels>().health.at(rarity).at(rowOf(level));
}

double starFactor(int starLevel) {
    return table<Stars>().factors.at(static_cast<std::size_t>(starLevel));
}

const std::vector<int>& maxLevelsByStar() {
    return table<Stars>().maxLevels;
}

std::vector<UpgradeCapo> legendaryPremises(int starLevel) {
    static const engine::CsvTable cardsByStar = engine::readTable("capos/StarPremises.csv");
    const engine::CsvRow& cards = cardsByStar.row(rowOf(starLevel));
    std::vector<UpgradeCapo> premises = {
        {.capoRarityType = Legendary, .amount = cards.integer(1), .sameCapo = true},
        {.capoRarityType = Legendary, .capoClass = Capo::CapoClass::Same, .amount = cards.integer(2)},
        {.capoRarityType = Legendary, .amount = cards.integer(3)},
    };
    std::erase_if(premises, [](const UpgradeCapo& premise) { return premise.amount == 0; });
    return premises;
}

} // namespace game::CapoTables
