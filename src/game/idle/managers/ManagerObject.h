#pragma once

#include "engine/base/Record.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/idle/state/IdleType.h"

#include <cstdint>
#include <string>

namespace game {

/// Someone who keeps a production unit running, and has an effect that the player can start now and then. Effect and
/// cool-down follow the wall clock, so they go on while the game is closed.
class ManagerObject {
public:
    /// An effect acts on the unit's value of the same number.
    enum class Effect {
        None,
        MoveSpeedIncrease,
        EarnSpeedIncrease,
        CapacityIncrease,
        LoadSpeedIncrease,
        UpgradeCostDecrease = 6,
        ReduceBlockadeCosts,
        IncreaseIncome,
    };
    enum class Titles { Junior, Senior, Executive, SuperManager };
    enum class ManagerType { Manager, SuperManager };
    enum class Phase { Ready, Active, CoolingDown };

    /// UTC; 0 while the manager is ready.
    std::int64_t activationTimeTicks = 0;
    float coolDownTime = 0;
    float effectTime = 0;
    Effect effectType = Effect::None;
    /// A factor, or the share that `UpgradeCostDecrease` takes off the price.
    float effectValue = 0;
    std::string managerName;
    IdleNumber priceOfManager;
    int spriteIndex = 0;
    Titles title = Titles::Junior;
    ManagerType managerType = ManagerType::Manager;
    /// The kind of unit served, whose skills stretch the times.
    IdleType idleType = IdleType::Floor;

    void belongsTo(IdleType unitType) { idleType = unitType; }

    void activateManager();
    /// Forgets an activation whose cool-down is over, as do all that follow.
    Phase phase();
    bool isActive() { return phase() == Phase::Active; }
    bool isCoolingDown() { return phase() == Phase::CoolingDown; }
    /// Each is the whole time outside its own phase.
    float getRemainingEffectTime();
    float getRemainingCoolingDownTime();
    float EffectTimeWithSkillFactor() const;
    float CoolDownTimeWithSkillFactor() const;

    /// "2m05s", or "59s".
    static std::string SecondsToTimeString(float seconds);
    /// The effect's time or the cool-down, with its caption.
    std::string GetEffectTimeString(bool showManagerEffectTime);

    SAVED_FIELDS(activationTimeTicks, coolDownTime, effectTime, effectType, effectValue, managerName, priceOfManager,
                 spriteIndex, title, managerType)

private:
    float getSecondsPassed() const;
};

} // namespace game
