/*
 * Derives a capo's numbers, limits and upgrade demands from his rarity, level and stars. The rules
 * for stars, level caps and skills go by cardRarity, so the player's capo follows the legendary
 * ones, while health and fighting power are looked up by the plain rarity, where Player has its
 * own values. Most results are computed on demand, but maxHealth, firepower and the ability's
 * level are stored and go stale until refreshStats runs after a change of level or stars.
 */
#include "game/capos/collection/Capo.h"

#include "game/capos/collection/CapoTables.h"

#include <algorithm>

namespace game {

namespace {

using enum Capo::CapoRarityType;

constexpr int lesserCaposLastLevel = 100;
constexpr double smallSkillStep = 1.06;
constexpr double largeSkillStep = 1.25;

struct RarityRules {
    int maxStarLevel;
    /// By star; legendary capos have a table of their own.
    std::vector<int> maxLevels;
    // Each threshold reached adds one skill level. An Epic capo has skill level 1 at level 49, 2
    // at level 50 and 3 at level 100.
    std::vector<int> skillRisesAt;
    // Has to stay in ascending order, because it is searched by bisection.
    std::vector<int> largeSkillStepsAt;
};

const RarityRules& rulesOf(const Capo& capo) {
    static const std::vector<RarityRules> byRarity = {
        {1, {20, 40}, {}, {}},
        {2, {60, 80, 100}, {50, 100}, {15, 45, 85}},
        {25, {}, {100, 300}, {25, 85, 145, 265}},
    };
    return byRarity.at(static_cast<std::size_t>(capo.cardRarity()));
}

} // namespace

const std::vector<double>& Capo::GetCostList() {
    return CapoTables::costs();
}

const std::map<Capo::CapoRarityType, std::vector<double>>& Capo::GetHpDictionary() {
    return CapoTables::healthByRarity();
}

const std::map<Capo::CapoRarityType, std::vector<double>>& Capo::GetFpDictionary() {
    return CapoTables::fightingPowerByRarity();
}

const std::vector<int>& Capo::GetMaxLevelsForStarLevel() {
    return CapoTables::maxLevelsByStar();
}

const std::vector<double>& Capo::GetFactorsForStarLevel() {
    return CapoTables::starFactors();
}

bool Capo::isUnique() const {
    return isKnownAs("Rocco Valtieri", Legendary);
}

bool Capo::isKnownAs(const std::string& name, CapoRarityType rarity) const {
    // If either side is the player, only the rarities are compared; otherwise only the names are,
    // and the rarity passed in has no effect.
    if (isPlayer() || rarity == Player) return capoRarityType == rarity;
    return fullName == name;
}

double Capo::GetCapoHp(bool withFactor) const {
    return withFactor ? getCapoHpForSpecificLevel(level, starLevel) : CapoTables::health(capoRarityType, level);
}

double Capo::GetCapoFightingPower(bool withFactor) const {
    return withFactor ? getCapoFightingPowerForLevel(level, starLevel)
                      : CapoTables::fightingPower(capoRarityType, level);
}

double Capo::getCapoHpForSpecificLevel(int thisLevel, int stars) const {
    return CapoTables::health(capoRarityType, thisLevel) * CapoTables::starFactor(stars);
}

double Capo::getCapoFightingPowerForLevel(int thisLevel, int stars) const {
    return CapoTables::fightingPower(capoRarityType, thisLevel) * CapoTables::starFactor(stars);
}

double Capo::getGearCardFactor(GearCard::GearCardType type) const {
    // The search reads through each pointer, so the list must hold no null. If two cards of one
    // type were worn, only the first would count.
    const auto worn = std::ranges::find(gearCards, type, &GearCard::gearCardType);
    return worn == gearCards.end() ? 1 : (*worn)->getGearCardFactor();
}

double Capo::healthWithGear() const {
    return GetCapoHp(true) * getGearCardFactor(GearCard::GearCardType::Outfit);
}

double Capo::firepowerWithGear() const {
    return GetCapoFightingPower(true) * getGearCardFactor(GearCard::GearCardType::Weapon);
}

void Capo::refreshStats() {
    // Gear is left out of the stored values; healthWithGear and firepowerWithGear apply it on
    // demand.
    maxHealth = GetCapoHp(true);
    firepower = GetCapoFightingPower(true);
    if (activeAbilityObject) activeAbilityObject->level = GetSkillAbilityLevel();
}

int Capo::GetCapoMaxLevel(int stars) const {
    const auto star = static_cast<std::size_t>(stars);
    // Legendary capos have to branch off here, as their maxLevels is empty. A star beyond their
    // table throws, whereas lesser capos fall back to level 100.
    if (cardRarity() == Legendary) return CapoTables::maxLevelsByStar().at(star);
    const std::vector<int>& maxLevels = rulesOf(*this).maxLevels;
    return star < maxLevels.size() ? maxLevels[star] : lesserCaposLastLevel;
}

int Capo::getCapoMaxStarLevel() const {
    return rulesOf(*this).maxStarLevel;
}

int Capo::lastLevel() const {
    const auto tableLength = static_cast<int>(CapoTables::healthByRarity().at(capoRarityType).size());
    // The table starts at level 1, so its length is also the highest level it covers.
    return std::min(GetCapoMaxLevel(getCapoMaxStarLevel()), tableLength);
}

double Capo::GetCapoUpgradeCost(int levelAmount) const {
    double cost = 0;
    // The cost is looked up by the level being left: three levels from level 5 add up the entries
    // for 5, 6 and 7. An amount of zero costs nothing.
    for (int from = level; from < level + levelAmount; ++from) {
        cost += CapoTables::levelCost(from);
    }
    return cost;
}

std::vector<UpgradeCapo> Capo::getCapoCardsNeededToUpgrade() const {
    if (starLevel >= getCapoMaxStarLevel()) return {};

    const UpgradeCapo anyEpic{.capoRarityType = Epic, .amount = 1};
    if (cardRarity() == Legendary) {
        // The first star takes four Epic cards of any class; later stars read their premises from
        // the table.
        return starLevel == 0 ? std::vector(4, anyEpic) : CapoTables::legendaryPremises(starLevel);
    }
    if (starLevel == 0) return {{.capoRarityType = capoRarityType, .amount = 1, .sameCapo = true}};
    // Only an Epic capo with one star gets here, since a Rare one is already at his last star by
    // then.
    return {anyEpic, anyEpic};
}

int Capo::GetStarLevelBasedOnLevel(int thisLevel) {
    const std::vector<int>& maxLevels = CapoTables::maxLevelsByStar();
    // Counts the stars whose maximum level is not above thisLevel, so a level equal to a star's
    // maximum already yields the next star. The legendary table is used for every rarity, and a
    // level past its end gives the table's length.
    return static_cast<int>(std::ranges::upper_bound(maxLevels, thisLevel) - maxLevels.begin());
}

int Capo::skillLevelAt(int thisLevel) const {
    const auto isReached = [&](int threshold) { return thisLevel >= threshold; };
    return 1 + static_cast<int>(std::ranges::count_if(rulesOf(*this).skillRisesAt, isReached));
}

bool Capo::isActiveSkillUpgradeLevel(int newLevel) const {
    return std::ranges::binary_search(rulesOf(*this).largeSkillStepsAt, newLevel);
}

double Capo::getActiveSkillEffectPower(double baseValue) const {
    double value = baseValue;
    // One factor is applied for each level already left behind, so level 1 returns the base value.
    // An Epic capo at level 16 has fourteen small steps and the large one of level 15: the base
    // times 1.06 to the 14th, times 1.25.
    for (int passed = 1; passed < level; ++passed) {
        value *= isActiveSkillUpgradeLevel(passed) ? largeSkillStep : smallSkillStep;
    }
    return value;
}

engine::Sprite Capo::portrait() const {
    return "people/portraits/" + look;
}

engine::Sprite Capo::face() const {
    return "people/faces/" + look;
}

engine::Sprite Capo::standingPicture() const {
    return "people/standing/" + look;
}

bool UpgradeCapo::accepts(const Capo& card, const Capo& upgraded) const {
    if (sameCapo) return card.isKnownAs(upgraded.fullName, upgraded.capoRarityType);
    if (card.cardRarity() != capoRarityType) return false;
    // Any class other than None means the class of the upgraded capo; the premise's own value is
    // not compared with the card.
    return capoClass == Capo::CapoClass::None || card.capoClass == upgraded.capoClass;
}

} // namespace game
