/*
 * Works out what an ability costs, how strong it is, how long it lasts and how many fighters it
 * reaches. The balancing table is read when a value is first needed and is then shared by all
 * abilities, while level, gear bonus and boost belong to the single ability. Level acts in one of
 * two ways for most types, as more targets or as a larger amount. Asking for the amount of damage
 * can change the ability, since it may use up a boost.
 */
#include "game/fight/abilities/ActiveAbility.h"

#include "engine/scenefile/Assets.h"
#include "game/fight/abilities/ActiveAbilityObject.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace game {
namespace {

using enum AbilityType;

// The table's rows are matched to types by position alone, so this order must follow the sheet. A
// type missing here would get no values, and valuesOf would throw for it.
constexpr std::array orderFromCsvSheet{
    DamageGrenade,
    FlashGrenade,
    DamageReflection,
    ShotgunShot,
    SingleTargetShot,
    SuperSingleTargetShot,
    SelfShield,
    Taunt,
    ShieldTriple,
    DamageReduction,
    FirepowerBuff,
    Molotov,
    RemoteBomb,
    DamageLowestHealth,
    IncreaseDamageTaken,
    Cleanse,
    Revive,
    Lifesteal,
    Cover,
    Heal,
    HealOverTime,
    Bazooka,
};
constexpr std::array singleTargetTypes{
    SingleTargetShot, SuperSingleTargetShot, DamageLowestHealth, SelfShield, DamageReflection, Heal, HealOverTime,
    Revive,
};
constexpr std::array levelFactors{1.0, 1.3, 1.6};
constexpr int targetsAtFirstLevel = 3;

auto& table = engine::state<std::map<AbilityType, ActiveAbility::Values>>();

constexpr std::size_t fieldsPerRow = 5;

bool isSkillLevel(int level) {
    return level >= 1 && level <= std::ssize(levelFactors);
}

} // namespace

void ActiveAbility::SetActiveAbilityValuesFromCsv() {
    const engine::CsvTable rows = engine::readTable("fight/ActiveAbilityExport.csv");
    for (std::size_t index = 0; index < rows.size() && index < orderFromCsvSheet.size(); ++index) {
        const engine::CsvRow& row = rows.row(index);
        // A bad row still takes up its index, so the rows after it keep their own types.
        if (row.size() != fieldsPerRow) {
            VexLogger::Error(fmt::format("data has {} entires in row {}", row.size(), index + 1));
            continue;
        }
        table[orderFromCsvSheet.at(index)] = {row.integer(1), row.number(2), row.single(3), row.integer(4)};
    }
}

// Loads the table on first use. A type whose row was left out makes at() throw std::out_of_range.
const ActiveAbility::Values& ActiveAbility::valuesOf(ActiveAbilityType type) {
    if (table.empty()) SetActiveAbilityValuesFromCsv();
    return table.at(type);
}

// Members are initialised in the order of their declaration, so type and level must stay declared
// before cooldown and duration, which are computed from them.
ActiveAbility::ActiveAbility(const ActiveAbilityObject& abilityObject)
    : activeAbilityType(abilityObject.activeAbilityType), level(abilityObject.level),
      cooldown(valuesOf(activeAbilityType).cooldown), duration(GetDurationforActiveAbilityType()) {}

int ActiveAbility::GetDurationforActiveAbilityType() const {
    return activeAbilityType == DamageReflection ? DurationForReflectAbility() : valuesOf(activeAbilityType).duration;
}

int ActiveAbility::DurationForReflectAbility() const {
    return isSkillLevel(level) ? level : 1;
}

// The boost factor counts only while a boost is active. With scaling 2, firepower 100, no gear
// bonus and a single-target type at level 3, the result is 2 * 100 * 1.6 = 320; a boost raised by
// 0.5 makes it 480. After a one-use boost the factor returns to 1, so call this once per use.
double ActiveAbility::GetEffectDamage(double capoFirePower) {
    double damage = valuesOf(activeAbilityType).scaling * capoFirePower * gearBonus * FactorForSingleTargetAbilities();
    if (boost != Boost::None) damage *= increasedEffectPowerFactor;
    if (boost == Boost::NextUse) {
        boost = Boost::None;
        increasedEffectPowerFactor = 1;
    }
    return damage;
}

double ActiveAbility::GetEffectPower() {
    const double power = valuesOf(activeAbilityType).scaling * gearBonus;
    if (boost != Boost::NextUse) return power;
    boost = Boost::None;
    return power * increasedEffectPowerFactor;
}

int ActiveAbility::getAbilityCostsForAbilityCostType() const {
    return isFree ? 0 : valuesOf(activeAbilityType).cost;
}

// DamageReduction reaches three at every level, so neither its targets nor its factor grow with
// level.
int ActiveAbility::getCaposAffectedForAbilityType() const {
    if (activeAbilityType == DamageReduction) return targetsAtFirstLevel;
    if (std::ranges::count(singleTargetTypes, activeAbilityType) > 0) return 1;
    return getCaposAffectedByMultiHitAbility();
}

int ActiveAbility::getCaposAffectedByMultiHitAbility() const {
    return isSkillLevel(level) ? targetsAtFirstLevel + level - 1 : 1;
}

double ActiveAbility::FactorForSingleTargetAbilities() const {
    if (getCaposAffectedForAbilityType() > 1 || !isSkillLevel(level)) return 1;
    return levelFactors.at(static_cast<std::size_t>(level - 1));
}

} // namespace game
