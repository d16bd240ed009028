#pragma once

#include "game/idle/state/IdlePropsBaseClass.h"
#include "game/idle/values/ElevatorRules.h"

#include <cmath>

namespace game {

/// The saved state of the elevator, with the ride that its lift is on.
class ElevatorIdleProps : public IdlePropsBaseClass {
public:
    static constexpr float liftStands = -1;

    ElevatorIdleProps() : IdlePropsBaseClass("Elevator") {}

    IdleNumber buyPrice = firstManagerPrice;
    std::vector<ManagerObject> IdleManagerList;
    IdleNumber totalMoneyInLift;

    IdleType idleType() const override { return IdleType::Elevator; }
    std::vector<ManagerObject>& GetManagerList() override { return IdleManagerList; }

    bool liftIsMoving() const { return _liftProgress != liftStands; }
    float getLiftProgress() const { return liftIsMoving() ? std::abs(_liftProgress) : liftStands; }
    bool liftDestinationIsLiftTop() const { return destinationIsLiftTop; }
    void setLiftProgress(float progress, bool toTop) {
        destinationIsLiftTop = toTop;
        _liftProgress = toTop && progress != liftStands ? -progress : progress;
    }

    void savedFields(auto& field) {
        IdlePropsBaseClass::savedFields(field);
        field("_liftProgress", _liftProgress);
        field("buyPrice", buyPrice);
        field("destinationIsLiftTop", destinationIsLiftTop);
        field("IdleManagerList", IdleManagerList);
        field("totalMoneyInLift", totalMoneyInLift);
    }
    void afterLoad() {
        // A ride that has only just begun has no sign yet.
        if (_liftProgress != 0) destinationIsLiftTop = liftIsMoving() && _liftProgress < 0;
        keepLevelWithin(ElevatorRules::lastLevel);
        claimManagers();
    }

private:
    IdleNumber& hirePrice() override { return buyPrice; }

    /// Negative on a ride to the top.
    float _liftProgress = liftStands;
    bool destinationIsLiftTop = false;
};

} // namespace game
