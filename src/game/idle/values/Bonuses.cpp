/*
 * Gathers the factors that skills, prestige, worker cards, friends, the clan and raids put on a
 * unit's values. Nothing is kept here: each call asks the owning system anew, so a result holds
 * for the present moment and the current location. Where a bonus doesn't apply, the functions give
 * 1, so callers can multiply without asking first. Skills that depend on unit and value are found
 * through two tables.
 */
#include "game/idle/values/Bonuses.h"

#include "game/clans/model/VezazController.h"
#include "game/fight/raids/CapoAttackController.h"
#include "game/foundation/state/GameManager.h"
#include "game/gear/workercards/CardManager.h"
#include "game/gear/workercards/CardsPropertyValues.h"
#include "game/progression/prestige/Prestige.h"
#include "game/progression/skills/SkillTreeManager.h"
#include "game/social/profile/PlayerProfileController.h"

namespace game::bonuses {

namespace {

using enum IdleTypeIds;

using Skill = SkillItemType;

double skill(Skill item) {
    return SkillTreeManager::getSkillFactor(item);
}

/// Each city's item of a family follows New York's. Some families end with Las Vegas.
double citySkill(Skill inNewYork, Location lastCity) {
    const Location city = GameManager::getCurrentLocation();
    // Past its last city a family has no item, and counting on would land on whatever item follows
    // it.
    if (city > lastCity) return 1;
    // New York has the number 1, so the shift there is 0 and the third city takes the item two
    // places on. This needs each family's items to stand together in the enum, in the order of the
    // cities.
    return skill(static_cast<Skill>(static_cast<int>(inNewYork) + static_cast<int>(city) - 1));
}

struct UnitSkill {
    IdleType unit;
    IdleTypeIds id;
    Skill item;
};

// Holds the New York items, from which `citySkill` counts on to the current city. A pair without a
// row, such as the base's `MOVE_TIME`, has no skill.
constexpr UnitSkill citySkills[] = {
    {IdleType::Floor, EARN_TIME, Skill::FloorEarnSpeedIncreaseNY__20__30_50},
    {IdleType::Floor, CAPACITY, Skill::FloorCapacityIncreaseNY__20__30_50},
    {IdleType::Floor, LEVEL_UP_COST, Skill::FloorUpgradeCostDecreaseNY__20__33_50},
    {IdleType::Elevator, CAPACITY, Skill::ElevatorCapacityIncreaseNY__20__30_50},
    {IdleType::Elevator, LOAD_SPEED, Skill::ElevatorLoadspeedIncreaseNY__20__30_50},
    {IdleType::Elevator, LEVEL_UP_COST, Skill::ElevatorUpgradeCostDecreaseNY__20__33_50},
    {IdleType::Base, CAPACITY, Skill::BaseCapacityIncreaseNY__20__30_50},
    {IdleType::Base, LOAD_SPEED, Skill::BaseLoadspeedIncreaseNY__20__30_50},
    {IdleType::Base, LEVEL_UP_COST, Skill::BaseUpgradeCostDecreaseNY__20__33_50},
};

// These items hold in all cities, so they are used as they stand and must not go through
// `citySkill`.
constexpr UnitSkill managerSkills[] = {
    {IdleType::Floor, EARN_TIME, Skill::FloorManagerEarnSpeed__15_0__46_5},
    {IdleType::Floor, MOVE_TIME, Skill::FloorManagerMoveSpeed__15_0__46_5},
    {IdleType::Elevator, MOVE_TIME, Skill::ElevatorManagerMoveSpeed__15_0__46_5},
    {IdleType::Elevator, CAPACITY, Skill::ElevatorManagerCapacity__15_0__46_5},
    {IdleType::Elevator, LOAD_SPEED, Skill::ElevatorManagerLoadSpeed__15_0__49_5},
    {IdleType::Base, MOVE_TIME, Skill::BaseManagerMoveSpeed__18_5__50_0},
    {IdleType::Base, LOAD_SPEED, Skill::BaseManagerLoadSpeed__15_0__46_5},
    {IdleType::Base, LEVEL_UP_COST, Skill::BaseManagerUpgradeDecrease__20_0__51_5},
};

// The first matching row wins, so a second row for the same pair would have no effect.
std::optional<Skill> itemFor(std::span<const UnitSkill> table, IdleType unit, IdleTypeIds id) {
    for (const UnitSkill& row : table) {
        if (row.unit == unit && row.id == id) return row.item;
    }
    return std::nullopt;
}

} // namespace

double prestige(std::string_view sceneId, int prestigeCounter) {
    const std::span<const float> factors = Prestige::getPrestigeFactorListForScene(sceneId);
    // Without a list the scene skills don't count either. The early return also keeps `size() - 1`
    // below from wrapping round.
    if (factors.empty()) return 1;

    // Further prestiges keep the last factor: with 4 factors, a counter of 6 reads index 3.
    const auto reached = std::min(static_cast<std::size_t>(prestigeCounter), factors.size() - 1);
    const double skills = skill(Skill::Scene__40__82_50) * skill(Skill::AllScenesInAllLocations__20__56_50);
    return skills * static_cast<double>(factors[reached]);
}

// Cost skills are turned round, so that a larger factor makes levels cheaper: 1.25 for the unit
// and 2 for all units give 1 / 2.5 = 0.4. Their families end one city earlier than the others, so
// in `Location5` the cost factor is 1.
double unitSkills(IdleType unit, IdleTypeIds id) {
    const std::optional<Skill> item = itemFor(citySkills, unit, id);
    if (!item) return 1;
    if (id != LEVEL_UP_COST) return citySkill(*item, Location::Location5);

    const double forAllUnits = citySkill(Skill::UpgradeCostDecreaseNY__15__28_50, Location::Location4);
    return 1 / (citySkill(*item, Location::Location4) * forAllUnits);
}

// The two video factors count in every location, the third by city and up to `Location4`.
double incomeSkills() {
    return skill(Skill::VideoBonusFactor__20__56_50) * skill(Skill::VideoBonusFactor__40__76) *
           citySkill(Skill::SceneIncomeNY__20__56_50, Location::Location4);
}

// Friends count everywhere, the clan's bonus just in the cities and at the event.
double friendsAndClan() {
    const Location here = GameManager::getCurrentLocation();
    const bool hasClanBonus = isCity(here) || here == Location::EventLocation;
    return PlayerProfileController::getFriendBoostFactor() *
           (hasClanBonus ? VezazController::getIdleCashIncrease(here) : 1);
}

double hireDiscount() {
    return skill(Skill::ManagerCost__15_0__28_5);
}

// Gives the skill's factor as it is. For the base's `LEVEL_UP_COST` that means it isn't turned
// round as in `unitSkills`, so a caller can't treat the two alike.
double managerEffect(IdleType unit, IdleTypeIds id) {
    const std::optional<Skill> item = itemFor(managerSkills, unit, id);
    return item ? skill(*item) : 1;
}

// Floors have no such skill. Any type other than floor and base gets the elevator's.
double managerEffectTime(IdleType unit) {
    if (unit == IdleType::Floor) return 1;
    return skill(unit == IdleType::Base ? Skill::BaseManagerBoostTime__20_0__51_5
                                        : Skill::ElevatorManagerBurnTime__15_0__28_5);
}

double managerCoolDown(IdleType unit) {
    return unit == IdleType::Base ? skill(Skill::BaseManagerCoolDownTime__15_0__28_5) : 1;
}

double longerVideoBoost() {
    return skill(Skill::LongerVideoBonusTime__15__49_50) * skill(Skill::LongerVideoBonusTime__10__43_50);
}

double videoBoostLimit() {
    return skill(Skill::MaxVideoBonusDuration__15__53_5) * skill(Skill::MaxVideoBonusDuration__10__41_50);
}

double blockadeCost() {
    return skill(Skill::BarrierCost__20__33_50) * skill(Skill::BarrierCost__15__28_50);
}

double blockadeTime() {
    return skill(Skill::BarrierTime__20__33_50) *
           VezazController::getRewardFactor(VezazReward::VezazRewardType::BlockadeTimeReduction);
}

bool isAnySceneSkillActive() {
    return SkillTreeManager::isAnySceneSkillActive;
}

double workerCard(IdleType unit) {
    return CardManager::getFactor(unit);
}

// Empty when the unit has no active card, so the caller has to choose a colour for that case.
std::optional<engine::Color> workerCardColor(IdleType unit) {
    const std::optional<Card> card = CardManager::getActiveCard(unit);
    if (!card) return std::nullopt;
    return CardsPropertyValues::getColor(*card);
}

double raidBoost(IdleType unit) {
    return CapoAttackController::boostFlag(unit) ? CapoAttackController::boostFactor : 1;
}

bool isRaided(IdleType unit) {
    return CapoAttackController::blockadeFlag(unit);
}

// Floors are numbered downwards from -1, while the raid counts them from 0: a `floorToBlock` of 2
// means floor -3. The flag is asked as well, because the number alone doesn't tell whether a raid
// is on.
bool isFloorRaided(int thisIdle) {
    return isRaided(IdleType::Floor) && thisIdle == -(CapoAttackController::floorToBlock + 1);
}

} // namespace game::bonuses
