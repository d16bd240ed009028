#include "game/progression/skills/SkilltreeSaveData.h"

#include "game/progression/skills/SkillTreeCards.h"

#include <set>

namespace game {

void SkilltreeSaveData::afterLoad() const {
    if (!std::cmp_equal(numSkills, skillNames.size()) || skillNames.size() != skilltreeInfos.size())
        throw engine::JsonError("/numSkills: " + std::to_string(numSkills) + " beside " +
                                std::to_string(skillNames.size()) + " names and " +
                                std::to_string(skilltreeInfos.size()) + " skills");
    const SkillTreeManager::Skills cards = SkillTreeCards::unlearned();
    std::set<std::string_view> seen;
    for (const std::string& name : skillNames) {
        if (!cards.contains(name)) throw engine::JsonError("/skillNames: the tree has no card " + name);
        if (!seen.insert(name).second) throw engine::JsonError("/skillNames: " + name + " is listed twice");
    }
}

} // namespace game
