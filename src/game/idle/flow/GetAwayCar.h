#pragma once

#include "engine/base/State.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/idle/flow/MoneyTransferHandler.h"

namespace game {

class MoneyTag;
class MoneyTransportController;

/// The car between the transfer station and the base. It loads at the station, unloads at the base and drives back.
/// In deliver mode it comes from the left with a full load, unloads at the station and drives off to fetch the next.
/// Without a manager each departure needs a tap.
class GetAwayCar : public engine::Component {
public:
    /// The car was tapped during the tutorial's lesson on working by hand.
    static inline bool& carClicked = engine::state(false);

    static void describe(engine::Binding<GetAwayCar>& bind);

    /// A scene that places its car left of the street runs in deliver mode.
    GameSceneManager::OpMode getOpMode();
    bool GetAwayCarIsInHomePosition() const;
    /// World units a second, before the lowest speed.
    float GetAwayCarSpeed();
    /// What the car takes away from the station, or brings to it.
    double getMoneyToPickUp();

private:
    void start() override;
    void update() override;
    void OnGetAwayCarButtonClicked();

    void finishUnloading();
    void waitAtStation();
    bool isDelivering() { return getOpMode() == GameSceneManager::OpMode::Deliver; }
    void handleGetAwayCarMovement();
    /// A step from `from` to `to` that ends on the stop counts; one that starts there is leaving it.
    bool getAwayCarReachedTransferStation(float from, float to) const;
    void reachBase();
    void unloadIntoStation();
    IdleNumber& getGetAwayCarMoney() const;
    float stationX() const;

    engine::Ref<MoneyTransportController> unit;
    engine::Ref<engine::Object> station;
    engine::Ref<engine::Object> baseStop;
    engine::Ref<MoneyTag> amountTag;
    engine::Ref<engine::Object> shine;
    engine::Ref<engine::Object> headlights;
    /// A boat has none.
    std::vector<engine::Ref<engine::Object>> tires;

    MoneyTransferHandler transfer;
    std::optional<float> placedX;
    /// 1 to the right, -1 to the left, 0 standing.
    float direction = 0;
    bool unloadsAtBase = false;
    bool buttonClicked = false;
};

} // namespace game
