#pragma once

#include "game/idle/managers/ManagerObject.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// One of the six named managers. Each has several effects at once, a level bought with diamonds, and passive effects
/// that hold for as long as he is assigned. He works in one business at a time, and his name identifies him.
class SuperManagerObject : public ManagerObject {
public:
    struct Passive {
        Effect effect;
        double value;
    };

    static constexpr int maxLevel = 50;
    static constexpr std::array levelsForPassiveEffect{10, 30, 50};

    /// The six, at level 0.
    static const std::vector<SuperManagerObject>& catalogue();
    /// A copy of the catalogue's entry, to be granted. Throws for an unknown name.
    static SuperManagerObject named(std::string_view name);

    bool isInUse = false;
    /// The id of the business where he is assigned.
    std::string activeScene;
    /// 0 until he is unlocked for diamonds.
    int level = 0;
    /// Not offered in the manager panel.
    bool isEventManager = false;
    std::vector<Effect> superManagerEffects;

    void assignTo(std::string sceneId);
    void release();

    bool isSuperManagerUnlocked() const { return level > 0; }
    /// 0 at the highest level.
    int getDiamondsNeededForNextLevel() const;
    /// Only shown: an activation applies `effectValue` at every level.
    double getEffectValueAtLevel() const;

    std::span<const Passive> getAllPassiveEffectForSuperManager() const;
    std::span<const Passive> getAvailablePassiveEffectForSuperManager() const;
    /// How many passive effects are unlocked.
    std::size_t getStageForPassiveEffect() const;
    std::optional<int> nextPassiveLevel() const;
    double getProgressToNextPassiveEffect() const;

    void savedFields(auto& field) {
        ManagerObject::savedFields(field);
        field("isInUse", isInUse);
        field("activeScene", activeScene);
        field("idleType", idleType);
        field("level", level);
        field("isEventManager", isEventManager);
        field("superManagerEffects", superManagerEffects);
    }
    /// A file may hold a level past the table of prices and passive effects.
    void afterLoad() { level = std::clamp(level, 0, maxLevel); }
};

} // namespace game
