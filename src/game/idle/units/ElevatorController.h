#pragma once

#include "engine/base/State.h"
#include "game/idle/state/ElevatorIdleProps.h"
#include "game/idle/units/IdleBase.h"

namespace game {

class Lift;

/// The elevator as a production unit: its level, its manager and its values. The `Lift` in its shaft does the rides.
class ElevatorController : public IdleBase {
public:
    /// The lift was tapped during the tutorial's lesson on working by hand.
    static inline bool& elevatorClicked = engine::state(false);

    static void describe(engine::Binding<ElevatorController>& bind);

    ElevatorIdleProps& getIdleManagerIdle() const override;
    double throughput(int level) override;

    Lift& lift() const { return *cabin; }
    /// The riding time of a round trip, without the stops.
    double calcElevatorTimeTopToBottomToTop(int floors);
    /// What counts as a full bucket. In deliver mode the lift fills it no further: enough for three round trips.
    double calcMaxBasketMoney(int thisIdle);

private:
    std::unique_ptr<const UnitRules> makeRules(const std::string& sceneId) const override;
    void reportLevelsToStory(int amount) const override;

    engine::Ref<Lift> cabin;
};

} // namespace game
