#pragma once

#include "engine/core/Color.h"
#include "game/idle/state/IdleType.h"

#include <optional>
#include <string_view>

/// What the rest of the game adds to the economy of the open business: skills, prestige, worker cards, raids, friends
/// and the clan. Each is a factor, and 1 where the player has nothing; one that lowers a price or a time divides it.
namespace game::bonuses {

/// Prestige and the business's own income skills. Both need a business that has prestige levels.
double prestige(std::string_view sceneId, int prestigeCounter);
/// The city's skills for one value of a unit; below 1 for its price.
double unitSkills(IdleType unit, IdleTypeIds id);
double incomeSkills();
double friendsAndClan();

double hireDiscount();
/// Strengthens a manager's effect on that value.
double managerEffect(IdleType unit, IdleTypeIds id);
double managerEffectTime(IdleType unit);
double managerCoolDown(IdleType unit);

double longerVideoBoost();
double videoBoostLimit();
double blockadeCost();
double blockadeTime();
bool isAnySceneSkillActive();

double workerCard(IdleType unit);
/// The colour that the active card gives the workers' clothes.
std::optional<engine::Color> workerCardColor(IdleType unit);

/// The reward for beating off a raid.
double raidBoost(IdleType unit);
/// A raid has stopped that stage; of the floors, any one.
bool isRaided(IdleType unit);
bool isFloorRaided(int thisIdle);

} // namespace game::bonuses
