#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/State.h"
#include "engine/core/Event.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/progression/skills/SkilltreeInfo.h"

namespace game {

/// The skill tree: the skills by the names of their cards, each lane's points and their prices, and the factors that
/// the economy and the fights ask for. It reads its file on first use, and saves with every scene switch and on quit.
class SkillTreeManager {
public:
    using Skills = engine::OrderedMap<std::string, SkilltreeInfo>;

    /// The factors have been computed anew.
    static inline auto& ValueChanged = engine::state<engine::Event<>>();
    /// Skills are for good, so none counts as a running boost.
    static constexpr bool isAnySceneSkillActive = false;

    /// The product over all skills of that type. Only a business's own skill looks at `sceneId`; empty, it is the
    /// business that was open last.
    static double getSkillFactor(SkillItemType skillType, std::string_view sceneId = {});

    // Skills
    static const Skills& skills() { return tree().skills; }
    /// Null for an unknown name.
    static const SkilltreeInfo* getSkillInfo(const std::string& skillName);
    /// Makes these the tree's skills, and saves. Those whose names are known keep their levels.
    static void registerCards(Skills cards);
    /// The tree has been opened in this run.
    static bool hasSkills();
    /// These two neither take nor return points.
    static void incrementLevel(const std::string& skillName) { changeLevel(skillName, 1); }
    static void decrementLevel(const std::string& skillName) { changeLevel(skillName, -1); }

    static bool isLocked() { return tree().locked; }
    static void setLocked(bool locked);

    // Points
    /// Held and not spent.
    static int getSkillpoints(SkillColors lane) { return tree().points[lane]; }
    static void setSkillpoints(SkillColors lane, int points);
    static void addSkillpoints(SkillColors lane, int points) { setSkillpoints(lane, getSkillpoints(lane) + points); }
    /// Spent on the lane's skills.
    static int getSkillpointsInLane(SkillColors lane);
    static int getSkillpointsBought(SkillColors lane) { return getSkillpoints(lane) + getSkillpointsInLane(lane); }

    // Prices. Cash is that of the lane's city, and New York's for the unlock.
    static IdleNumber getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready);
    static IdleNumber getCashMoneyNeededToBuy(int howMany, SkillColors lane);
    static IdleNumber getBossMoneyNeededToBuy(int howMany);
    static IdleNumber getUnlockCosts();

    // The file
    /// Only if something has changed.
    static void SaveSkilltree();
    /// Forgets the tree and reads the file again.
    static void Reload();
    /// Back to a locked tree without skills or points.
    static void Reset(bool save);

private:
    struct Tree {
        Skills skills;
        std::map<SkillColors, int> points;
        std::map<std::string, double, std::less<>> factorOfScene;
        std::map<SkillItemType, double> factorOfType;
        bool locked = true;
        bool cardsRegistered = false;
        bool isDirty4Save = false;
    };

    static Tree& tree();
    static Tree LoadSkilltree();
    static void changeLevel(const std::string& skillName, int change);
    static void calcFactorInfos();
    static const std::string& getLastSceneID();

    static inline auto& loadedTree = engine::state<std::optional<Tree>>();
    static inline auto& lastSceneId = engine::state<std::string>();
};

} // namespace game
