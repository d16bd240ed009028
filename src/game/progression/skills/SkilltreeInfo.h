#pragma once

#include "engine/base/Record.h"
#include "game/foundation/state/Location.h"
#include "game/progression/skills/SkillItemType.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

/// One skill: what it scales, which lane pays for it, and how far it has been learned.
struct SkilltreeInfo {
    using SkillItemType = game::SkillItemType;
    /// A lane for each city, in their order. Saved by number.
    enum class SkillColors { Unknown, Red, Blue, Orange, Purple, Turquoise };

    static constexpr int maxLevel = 10;
    static constexpr std::array lanes{SkillColors::Red, SkillColors::Blue, SkillColors::Orange, SkillColors::Purple,
                                      SkillColors::Turquoise};

    /// 0 until it is learned.
    int level = 0;
    SkillItemType skillItem = SkillItemType::NoScene;
    /// The business of a skill that concerns only one.
    std::string sceneID{};
    SkillColors skillColor = SkillColors::Unknown;
    SAVED_FIELDS(level, skillItem, sceneID, skillColor)
    /// Every skill is paid for in one of the lanes.
    void afterLoad() const {
        if (std::ranges::find(lanes, skillColor) == lanes.end())
            throw engine::JsonError("/skillColor: " + std::to_string(static_cast<int>(skillColor)) + " is no lane");
    }

    float getFactor() const { return getFactor(level); }
    /// 1 before the first level, and for a type that has no factors.
    float getFactor(int atLevel) const;
    /// For the next level; 0 at the last.
    int getSkillPointsNeeded() const { return getSkillPointsNeeded(level); }
    static int getSkillPointsNeeded(int fromLevel);
    int pointsSpent() const;

    Location getLocation() const;
    static SkillColors getSkillColorFromLocation(Location location);

    /// The type's name without its figures.
    static std::string basePrefix(SkillItemType type);
    std::string getDescription() const;
    std::string getNextLevelString() const;
};

using SkillColors = SkilltreeInfo::SkillColors;

} // namespace game
