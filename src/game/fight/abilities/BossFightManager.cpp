/*
 * Hands points to bosses for hits and lets each living boss fire once he can pay. Costs come from
 * a small table of their own, not from the balancing table the squad pays by. Points are kept in
 * the fighters, so nothing is stored here.
 */
#include "game/fight/abilities/BossFightManager.h"

#include "game/fight/abilities/AbilityAttackCreator.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fight/rules/FightBoard.h"

namespace game::BossFightManager {
namespace {

constexpr double pointsForHit = 2;

bool bossHasEnoughPointsToUseAbility(const Fighter& boss) {
    return boss.activeAbility &&
           boss.getAbilityPoints() >= GetCostForAbilityType(boss.activeAbility->activeAbilityType);
}

} // namespace

int GetCostForAbilityType(AbilityType type) {
    switch (type) {
    case AbilityType::ShotgunShot: return 8;
    case AbilityType::FlashGrenade: return 12;
    default: return 10;
    }
}

// The name decides who is credited, so the hitter is included through his own slot. Whether a boss
// is still alive is checked only before firing.
void addAbilityPoints(const FightBoard& board, const Fighter& hittingBoss) {
    for (const auto& field : board.getCapoFields(false)) {
        Fighter& enemy = field->fighter();
        if (enemy.isCapoBoss() && enemy.capoName == hittingBoss.capoName) enemy.SetAbilityPoints(pointsForHit);
    }
}

void checkAbilityProgressOfBoss(const FightBoard& board, AbilityAttackController& controller) {
    for (const auto& field : board.getCapoFields(false)) {
        Fighter& enemy = field->fighter();
        if (!enemy.isAlive() || !bossHasEnoughPointsToUseAbility(enemy)) continue;
        AbilityAttackCreator::activateCorrectAbility(*field, board, controller);
        // Reset after firing even if the ability found no target, since activateCorrectAbility
        // does not report that.
        enemy.resetAbilityPoints();
    }
}

} // namespace game::BossFightManager
