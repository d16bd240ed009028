/*
 * Reads the balancing tables into lists and answers lookups by level, star and rarity. Each table
 * is loaded once, on the first call that needs it, and kept in a function's static variable, so
 * the references handed out stay valid while the program runs. Levels pass through rowOf, since
 * they count from 1 and the lists from 0, while stars index their lists directly.
 */
#include "game/capos/collection/CapoTables.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"

#include <map>

namespace game::CapoTables {

namespace {

using enum Capo::CapoRarityType;

// Entry 0 of each list belongs to level 1. The health and fightingPower lists of a rarity grow
// together and are equally long.
struct Levels {
    std::vector<double> costs;
    std::map<Capo::CapoRarityType, std::vector<double>> health;
    std::map<Capo::CapoRarityType, std::vector<double>> fightingPower;
};

// Entry 0 belongs to a capo without stars.
struct Stars {
    std::vector<int> maxLevels;
    std::vector<double> factors;
};

Levels SetValuesFromCsv() {
    // The column constants do not share the rarities' names: Rare reads CommonHpColumn and Epic
    // reads RareHpColumn.
    constexpr std::pair<Capo::CapoRarityType, std::size_t> healthColumns[] = {{Legendary, Capo::LegendaryHpColumn},
                                                                              {Rare, Capo::CommonHpColumn},
                                                                              {Epic, Capo::RareHpColumn},
                                                                              {Player, Capo::PlayerHpColumn}};
    Levels levels;
    for (const engine::CsvRow& row : engine::readTable("capos/CapoScalingExport.csv")) {
        levels.costs.push_back(row.number(Capo::CostColumn));
        for (const auto& [rarity, column] : healthColumns) {
            // The columns of the lesser rarities are shorter, and padded with zeros.
            const double health = row.number(column);
            // Skipping the padding ends the list at the rarity's last level, so a higher one
            // throws. Zeros may stand only at the end of a column: one in the middle would move
            // the later levels down by one.
            if (health <= 0 && (rarity == Rare || rarity == Epic)) continue;
            levels.health[rarity].push_back(health);
            levels.fightingPower[rarity].push_back(health / Capo::healthPerFirepower);
        }
    }
    return levels;
}

Stars LoadStarLevelValuesfromCsv() {
    Stars stars;
    for (const engine::CsvRow& row : engine::readTable("capos/StarLevelExport.csv")) {
        stars.maxLevels.push_back(row.integer(1));
        stars.factors.push_back(row.number(2));
    }
    return stars;
}

const Levels& levels() {
    static const Levels loaded = SetValuesFromCsv();
    return loaded;
}

const Stars& stars() {
    static const Stars loaded = LoadStarLevelValuesfromCsv();
    return loaded;
}

std::size_t rowOf(int number) {
    // Level 1 gives 0. Level 0 gives -1, which turns into a huge unsigned index that at() rejects.
    return static_cast<std::size_t>(number - 1);
}

} // namespace

double levelCost(int level) {
    return levels().costs.at(rowOf(level));
}

double health(Capo::CapoRarityType rarity, int level) {
    // A rarity without a column throws as well, from the map's own at().
    return levels().health.at(rarity).at(rowOf(level));
}

double fightingPower(Capo::CapoRarityType rarity, int level) {
    return levels().fightingPower.at(rarity).at(rowOf(level));
}

double starFactor(int starLevel) {
    return stars().factors.at(static_cast<std::size_t>(starLevel));
}

const std::vector<int>& maxLevelsByStar() {
    return stars().maxLevels;
}

const std::vector<double>& costs() {
    return levels().costs;
}

const std::map<Capo::CapoRarityType, std::vector<double>>& healthByRarity() {
    return levels().health;
}

const std::map<Capo::CapoRarityType, std::vector<double>>& fightingPowerByRarity() {
    return levels().fightingPower;
}

const std::vector<double>& starFactors() {
    return stars().factors;
}

std::vector<UpgradeCapo> legendaryPremises(int starLevel) {
    static const engine::CsvTable cardsByStar = engine::readTable("capos/StarPremises.csv");
    // Star 1 uses index 0, so a capo without stars has no row here.
    const engine::CsvRow& cards = cardsByStar.row(rowOf(starLevel));
    // The three demands are cards of the very same capo, legendaries of the same class and
    // legendaries of whatever class.
    std::vector<UpgradeCapo> premises = {
        {.capoRarityType = Legendary, .amount = cards.integer(1), .sameCapo = true},
        {.capoRarityType = Legendary, .capoClass = Capo::CapoClass::Same, .amount = cards.integer(2)},
        {.capoRarityType = Legendary, .amount = cards.integer(3)},
    };
    // Amounts of 1, 0 and 2 leave two premises, so callers never meet one that asks for nothing.
    std::erase_if(premises, [](const UpgradeCapo& premise) { return premise.amount == 0; });
    return premises;
}

} // namespace game::CapoTables
