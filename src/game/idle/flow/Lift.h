#pragma once

#include "game/idle/flow/MoneyTransferHandler.h"

namespace game {

class ElevatorController;
class ElevatorIdleProps;
class FloorIdle;

/// The cabin in the shaft. From its place of rest it rides down past the floors, stopping at each bucket, or up to the
/// entrance of the house. Each ride is one progress from 0 to 1, out and back, which is saved.
///
/// Heights are those of the cabin's floor, from the top of the shaft.
class Lift : public engine::Component {
public:
    static void describe(engine::Binding<Lift>& bind);

    bool isMoving() const { return ride.animationInProgress(); }
    /// Money is passing between the lift and the entrance.
    bool isAtEntrance() const { return towardsTop && transfer.isRunning(); }
    /// The lower edge of the cabin at its place of rest, in world units, wherever it rides now.
    float restingBottom() const;

private:
    /// The place where the scene puts the cabin is its place of rest.
    void onCreate() override;
    void start() override;
    void update() override;
    void OnLiftButtonClicked();

    void resumeSavedRide();
    void startRide(bool toTop, float progress = 0);
    void reachDownTo(int floors);
    void move();
    void placeCabin();
    void arriveAtRest();
    void stopAtFloor();
    void stopAtEntrance();
    /// Waits for as long as the transfer takes, and `pause` more.
    void handOver(MoneyTransferHandler::MoneyManipulator other, bool intoLift, double amount, float pause);
    void waitFor(float seconds);
    void endWait();

    float heightOf(int floorNumber) const;
    float turningHeight() const;
    /// The progress at which a ride down passes that floor.
    float progressAt(int floorNumber) const;
    ElevatorIdleProps& state() const;

    engine::Ref<ElevatorController> unit;
    engine::Ref<engine::Object> cable;
    engine::Ref<engine::Object> shine;
    float entranceHeight = 0;
    float topFloorHeight = 0;
    float floorPitch = 0;
    /// How far the shaft goes on below the last floor.
    float pitDepth = 0;
    float LiftBasketUnloadingWaitTime = 0;
    float LiftEmptyBasketWaitTime = 0;
    float LiftGroundNoMoneyWaitTime = 0;
    float LiftGroundTransferMoneyWaitTime = 0;
    float LiftLockedIdleWaitTime = 0;

    AnimationController ride;
    MoneyTransferHandler transfer;
    float restHeight = 0;
    bool towardsTop = false;
    int floorsServed = 1;
    int nextFloor = 1;
    std::optional<double> waitsUntil;
    engine::Ref<FloorIdle> floorWithOpenDoor;
};

} // namespace game
