#pragma once

#include "game/capos/collection/Capo.h"

#include <map>

/// The balancing tables behind every capo's numbers, read on first use. Levels count from 1 and stars from 0; one that
/// a table lacks throws std::out_of_range.
namespace game::CapoTables {

/// Bullets for the step from this level to the next.
double levelCost(int level);
double health(Capo::CapoRarityType rarity, int level);
double fightingPower(Capo::CapoRarityType rarity, int level);
double starFactor(int starLevel);
/// Of legendary capos.
const std::vector<int>& maxLevelsByStar();
/// The whole tables, each list by level or by star from the first.
const std::vector<double>& costs();
const std::map<Capo::CapoRarityType, std::vector<double>>& healthByRarity();
const std::map<Capo::CapoRarityType, std::vector<double>>& fightingPowerByRarity();
const std::vector<double>& starFactors();
/// What a legendary capo with one star or more gives up for the next.
std::vector<UpgradeCapo> legendaryPremises(int starLevel);

} // namespace game::CapoTables
