#pragma once

#include <deque>

#include "game/progression/skills/SkilltreeInfo.h"

namespace game {

/// Takes the levels off some lanes, a step at a time from their deepest cards, and gives the points back.
class SkillReset {
public:
    static constexpr int priceOfOneLane = 100;
    static constexpr int priceOfAllLanes = 400;

    SkillReset() = default;
    /// With no lane, of all of them.
    explicit SkillReset(std::optional<SkillColors> lane);
    static int priceOf(std::optional<SkillColors> lane) { return lane ? priceOfOneLane : priceOfAllLanes; }

    bool isRunning() const { return !lanesLeft.empty(); }
    void removeLastSkillpoint();
    /// All the remaining steps at once.
    void finish();

private:
    std::deque<SkillColors> lanesLeft;
};

} // namespace game
