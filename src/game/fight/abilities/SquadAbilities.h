#pragma once

#include "engine/base/State.h"
#include "game/fight/CapoField.h"
#include "game/fight/abilities/ActiveAbility.h"

#include <array>

namespace game {

class AbilityAttackController;
class FightBoard;

/// The squad's shared pool of ability points and the cooldowns of its abilities, in one fight.
class SquadAbilities {
public:
    static constexpr double maxAmountOfAbilityPoints = 100;
    static inline double& abilityPoints = engine::state(0.0);

    static void setAbilityPoints(double points) { abilityPoints = std::min(points, maxAmountOfAbilityPoints); }

    /// Empties the pool.
    SquadAbilities(const FightBoard& board, AbilityAttackController& controller);

    /// For a hit by a fighter with that `abilityPointGeneration`. A small squad earns more with each.
    void addAbilityPoints(double generation);
    void update(double seconds);

    bool hasEnoughPointsToActivateAbility(const CapoField& field) const;
    /// Only a revive waits, for someone to fall.
    bool IsAbilityAlwaysActivatable(AbilityType type) const;
    /// The share of the cooldown that is still to come.
    float cooldownLeft(const CapoField& field) const;
    bool canUse(const CapoField& field) const;
    bool useAbilityIfPossible(CapoField& field);

    int totalAbilitiesUsed = 0;
    /// Also those that the pool had no room for.
    double totalPointsGenerated = 0;
    int totalPointsUsed = 0;

private:
    void removeAbilityPoints(int pointsToRemove);

    const FightBoard& board;
    AbilityAttackController& controller;
    /// By position.
    std::array<double, CapoField::perSide> secondsToWait{};
};

} // namespace game
