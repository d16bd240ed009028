#pragma once

#include "game/progression/skills/SkillTreeManager.h"

namespace game {

/// The tree's hundred cards, from assets/tables/progression/SkillTree.csv, and the order in which they are learned.
/// Their names go into saves: never change one.
namespace SkillTreeCards {

/// Lane after lane, none of them learned.
SkillTreeManager::Skills unlearned();
const std::string& iconOf(const std::string& cardName);
/// Each card's icon, once.
std::vector<std::string> icons();
/// It has been learned, or every card before it in its lane has.
bool isLearnable(const std::string& cardName);

} // namespace SkillTreeCards

} // namespace game
