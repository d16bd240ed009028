/*
 * Checks a freshly loaded skill tree by comparing the stored count with the lengths of both lists,
 * and throws a `JsonError` that names all three numbers when they differ.
 */
#include "game/progression/skills/SkilltreeSaveData.h"

namespace game {

void SkilltreeSaveData::afterLoad() const {
    // `std::cmp_equal` compares signed with unsigned by value, so a negative `numSkills` matches
    // no list size.
    if (std::cmp_equal(numSkills, skillNames.size()) && skillNames.size() == skilltreeInfos.size()) return;
    throw engine::JsonError("/numSkills: " + std::to_string(numSkills) + " beside " +
                            std::to_string(skillNames.size()) + " names and " + std::to_string(skilltreeInfos.size()) +
                            " skills");
}

} // namespace game
