#pragma once

#include "game/progression/skills/SkilltreeInfo.h"

#include <string>
#include <utility>

namespace game {

/// The skill tree's file. The two lists run side by side.
struct SkilltreeSaveData {
    int Version = 2;
    float redSkillpoints = 0;
    float blueSkillpoints = 0;
    float orangeSkillpoints = 0;
    float purpleSkillpoints = 0;
    float turquoiseSkillpoints = 0;
    int numSkills = 0;
    std::vector<std::string> skillNames;
    std::vector<SkilltreeInfo> skilltreeInfos;
    bool isLocked = false;
    SAVED_FIELDS(Version, redSkillpoints, blueSkillpoints, orangeSkillpoints, purpleSkillpoints, turquoiseSkillpoints,
                 numSkills, skillNames, skilltreeInfos, isLocked)
    /// The count and the two lists are written together: where they disagree, the file was not the game's.
    void afterLoad() const;

    float& pointsOf(SkillColors lane) {
        const std::array points{&redSkillpoints, &blueSkillpoints, &orangeSkillpoints, &purpleSkillpoints,
                                &turquoiseSkillpoints};
        return *points.at(static_cast<std::size_t>(lane) - 1);
    }

    /// The first version had no flag: a tree counts as locked there while nothing has been bought for it.
    bool wasLocked() const {
        if (Version >= 2) return isLocked;
        return redSkillpoints == 0 && (skilltreeInfos.empty() || skilltreeInfos.front().level == 0);
    }
};

} // namespace game
