/*
 * Works through a queue of lanes, where a step takes one level off the deepest learned cards of
 * the front lane and refunds it.
 */
#include "game/progression/skills/SkillReset.h"

#include "game/progression/skills/SkillTreeManager.h"

namespace game {

namespace {

/// The last card of each unbroken row of learned ones.
std::vector<std::string> deepestCards(SkillColors lane) {
    // With levels 3, 2, 0, 1 in one lane, the second and the fourth card are returned.
    std::vector<std::string> names;
    bool followsLearned = false;
    for (const auto& [name, skill] : SkillTreeManager::skills()) {
        const bool isLearned = skill.skillColor == lane && skill.level > 0;
        if (isLearned && followsLearned) names.pop_back();
        if (isLearned) names.push_back(name);
        followsLearned = isLearned;
    }
    return names;
}

} // namespace

SkillReset::SkillReset(std::optional<SkillColors> lane) {
    using enum SkillColors;
    lanesLeft = lane ? std::deque{*lane} : std::deque{Orange, Blue, Red, Purple, Turquoise};
}

void SkillReset::removeLastSkillpoint() {
    const SkillColors lane = lanesLeft.front();
    const std::vector<std::string> names = deepestCards(lane);
    for (const std::string& name : names) {
        // The level must fall first: a card going from 3 to 2 then refunds the price from level 2,
        // which is 2 points.
        SkillTreeManager::decrementLevel(name);
        SkillTreeManager::addSkillpoints(lane, SkillTreeManager::skills().at(name).getSkillPointsNeeded());
    }
    // A lane leaves the queue in a step of its own, which finds nothing more to take.
    if (names.empty()) lanesLeft.pop_front();
}

void SkillReset::finish() {
    while (isRunning())
        removeLastSkillpoint();
}

} // namespace game
