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
    static bool& blockadeFlag(IdleType part);
    static bool& boostFlag(IdleType part);
    /// In the open business.
    static bool isAnyBoostActive();

    /// Opens the panel that asks whether to fight.
    void onDefendButtonClicked();
    /// Leaves for the fight.
    void onFightButtonClicked();

    /// What decides where the gang strikes: each part's cash rate, and the money that waits for the next part.
    struct Production {
        double floorRate = 0;
        double elevatorRate = 0;
        double baseRate = 0;
        double moneyAtEntrance = 0;
        double baseCapacity = 0;
        double moneyInBuckets = 0;
        double elevatorCapacity = 0;
    };
    static IdleType getLowestProductionPart(const Production& production);
    /// Starts a raid on that part now.
    void InitAttack(IdleType part);

private:
    void start() override;
    void update() override;

    bool mayBeRaided() const;
    /// The raid has blocked its part long enough.
    bool CheckTime() const;
    void resetFightVariables();
    void handleProductionBoostDurations();
    void endBoost(IdleType part);

    /// Seconds counted towards the next raid, in whichever business.
    static inline float& time = engine::state(0.0f);
    static inline float& bonusTime = engine::state(0.0f);
    /// The business that the boost belongs to.
    static inline auto& scenedId = engine::state<std::string>();

    float secondsBetweenAttacks = 180;
    float bonusDuration = 60;
    /// Real seconds for which a raid blocks its part. The gang lingers a little longer.
    float blockadeSeconds = 45;

    /// UTC; none between raids.
    std::optional<engine::DateTime> raidStart;
    engine::Ref<FloorAttack_FX> attackGO;
};

} // namespace game
