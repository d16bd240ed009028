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

/// Fills a copy of the template "capos/CapoSkills".
void showSkills(const engine::Object& skills, const Capo& capo);

} // namespace game::CapoAbilityTexts
