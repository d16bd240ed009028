#pragma once

#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

#include <optional>

namespace game {

class MoneyTag;
class MoneyTransportController;
class WorkerFigure;

/// A porter between the house's entrance and the transfer station, beside which he waits. He needs neither a manager
/// nor a tap.
class TransportWorker : public engine::Component {
public:
    static void describe(engine::Binding<TransportWorker>& bind);

    /// For a copy of the first porter: takes his place in the saved list and in the queue.
    void joinCrew(std::size_t number);
    float entranceX() const { return turningX; }

    bool WaitingAtHomePosition() const { return way == Way::Home || way == Way::AboutToLeave; }
    bool CanStartMoving() const { return way == Way::Home; }
    /// Sends him off. Money at the entrance is only set aside until he gets there.
    void PickUpMoney(double amount);
    double claimedMoney() const { return reserved + load(); }
    /// How high his amount stands over him, counted in tags: those who carry at the same time walk so close together
    /// that their amounts would lie on one another. None while he carries nothing.
    std::optional<int> tagRow() const { return row; }

private:
    enum class Way { Home, AboutToLeave, Out, Back };

    void update() override;
    void walkOut(float step);
    void walkBack(float step);
    IdleNumber& load() const;
    void placeTag();

    engine::Ref<MoneyTransportController> unit;
    engine::Ref<WorkerFigure> figure;
    engine::Ref<MoneyTag> amountTag;
    float turningX = 0;
    /// From one row of tags to the next.
    float tagStep = 0;

    std::size_t workerNumber = 0;
    Way way = Way::Home;
    float homeX = 0;
    double departureTime = 0;
    double reserved = 0;
    std::optional<int> row;
};

} // namespace game
