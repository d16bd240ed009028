#pragma once

#include "game/capos/collection/Capo.h"

namespace engine {
class Object;
}

/// What a capo's abilities are called and what they do, in numbers.
namespace game::CapoAbilityTexts {

std::string LocalizeSkillName(ActiveAbility::ActiveAbilityType type);
/// The active ability as it is, or with `levelsAhead` 1 as it will be one ability level higher.
std::string GetActiveSkillText(const Capo& capo, int levelsAhead);
std::string GetPassiveSkillText(const Capo& capo);
std::string skillLevelText(int skillLevel);

/// The scaling of the capo's active ability, from the ability table.
double GetEffectPower(const Capo& capo);
/// How many fighters an ability of that level reaches: all five past the third.
int getCaposAffectedByMultiHitAbility(int level);
/// A single shot grows with each ability level ahead.
double GetSingleShotScaling(int levelsAhead);

/// Fills a copy of the template "capos/CapoSkills".
void showSkills(const engine::Object& skills, const Capo& capo);

} // namespace game::CapoAbilityTexts
