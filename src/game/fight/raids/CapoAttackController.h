#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/idle/state/IdleType.h"

namespace game {

class FloorAttack_FX;

/// Raids on a business. Every few minutes a gang blocks the deepest floor, the elevator or the car; beating it in a
/// fight boosts that part for a minute. Production reads the class-wide flags.
class CapoAttackController : public engine::Component {
public:
    /// What a boost multiplies earnings, capacity and loading speed by.
    static constexpr double boostFactor = 10;

    static inline bool& floorBlockadeActive = engine::state(false);
    static inline bool& elevatorBlockadeActive = engine::state(false);
    static inline bool& baseCarBlockadeActive = engine::state(false);
    static inline bool& floorBoostActive = engine::state(false);
    static inline bool& elevatorBoostActive = engine::state(false);
    static inline bool& baseCarBoostActive = engine::state(false);
    /// The raided floor's place in the grid, from 0.
    static inline int& floorToBlock = engine::state(0);
    /// The part that was raided last.
    static inline IdleType& currentIdleType = engine::state(IdleType::Floor);
    /// From leaving for a defence until its result is closed.
    static inline bool& attackFight = engine::state(false);

    static void describe(engine::Binding<CapoAttackController>& bind);

    static bool isAnyBlockadeActive() { return floorBlockadeActive || elevatorBlockadeActive || baseCarBlockadeActive; }
    /// In the open business.
    static bool isAnyBoostActive();

    /// Opens the panel that asks whether to fight.
    void onDefendButtonClicked();
    /// Leaves for the fight.
    void onFightButtonClicked();
};

} // namespace game
