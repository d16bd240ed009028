#pragma once

#include "game/fight/abilities/AbilityAttackController.h"
#include "game/fight/abilities/SquadAbilities.h"
#include "game/fight/gear/GearAbilityController.h"
#include "game/fight/rules/FightBoard.h"

#include <map>

namespace game {

struct AutoAttack;

/// One fight, from its set-up to its outcome: a round each second, with the abilities beside it. It needs no pictures,
/// and all that it keeps goes with it. Its time passes only in `update`, so a pause is simply not calling that.
class Battle {
public:
    /// A demo is the show behind the fight hub: it has no ability points, no gear abilities and no tie.
    enum class Kind { Real, Demo };

    static constexpr double roundTime = 1;

    /// Picks the first targets, and applies the squad's passives and the gear that acts at the start.
    Battle(CapoFields friendlySlots, CapoFields enemySlots, Kind kind = Kind::Real);

    /// One frame. It starts one round at most, so after a long frame the rounds catch up one by one.
    void update(double seconds);

    bool isOver() const { return tied || board.getGameWinningCapo(); }
    bool isTie() const { return tied; }
    int getAmountOfRounds() const { return roundsStarted; }

    FightBoard board;
    AbilityAttackController abilityAttacks{board};
    SquadAbilities squad{board, abilityAttacks};

private:
    /// Damage dealt less damage taken in this round, before armor and shields.
    using Balances = std::map<const Fighter*, double>;

    void calculatePassiveEffects();
    /// One for weapons, outfits and accessories each.
    void initializeGearAbilityControllers();
    void playRound();
    std::vector<AutoAttack> startAttackingRound();
    void land(const AutoAttack& attack, Balances& balances);
    void calculateAndAddAbilityPoints(Fighter& attacker);
    void setMovementDirectionOfCapoFighters(Balances& balances) const;
    void triggerAllGearAbilitys(GearAbility::GearTriggerType trigger);
    void checkOutcome();

    Kind kind;
    std::vector<GearAbilityController> gearControllers;
    double timeSinceFightActive = 0;
    int roundsStarted = 0;
    bool tied = false;
};

} // namespace game
