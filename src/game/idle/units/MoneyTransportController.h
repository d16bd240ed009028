#pragma once

#include "game/idle/state/BaseIdleProps.h"
#include "game/idle/units/IdleBase.h"

namespace game {

class DoorController;
class MoneyTag;
class TransportWorker;

/// The base as a production unit: all that happens in the street. Porters carry the money from the house's entrance
/// to the transfer station, and the car takes it to the base, where it becomes cash. Deliver mode runs the other way.
class MoneyTransportController : public IdleBase {
public:
    static void describe(engine::Binding<MoneyTransportController>& bind);

    BaseIdleProps& getIdleManagerIdle() const override;
    double throughput(int level) override;

    /// Units a second.
    float GetTransporterSpeed();
    double getCurrentIdleAmountOfMoneyMovers() { return getExpectedCurrentValue(IdleTypeIds::AMOUNT_MONEY_MOVERS); }
    /// What the car holds, and what fills the station.
    double carLoad() { return getCurrentIdleCapacity() * getCurrentIdleAmountOfMoneyMovers(); }
    /// The porters' two ends: the entrance and the station, or the other way round.
    IdleNumber& pickUpMoney() const;
    IdleNumber& dropOffMoney() const;

    void transferMoneyFromBaseToCash();
    /// Adds the porters that the level has brought, and tells whether there were any.
    bool addMissingPorters();
    const std::vector<engine::Ref<TransportWorker>>& porters() const { return crew; }

private:
    void start() override;
    void update() override;
    std::unique_ptr<const UnitRules> makeRules(const std::string& sceneId) const override;
    void reportLevelsToStory(int amount) const override;

    void dropSavedLoads();
    void dispatchPorters();
    void handleTransportWorkersPickUpMoney();

    /// The scene's porter, then his copies.
    std::vector<engine::Ref<TransportWorker>> crew;
    engine::Ref<DoorController> door;
    engine::Ref<engine::Object> base;
    engine::Ref<MoneyTag> entranceTag;
    engine::Ref<MoneyTag> baseTag;
    /// Porters are sent off in the last quarter of each second.
    float secondsIntoRound = 1;
};

} // namespace game
