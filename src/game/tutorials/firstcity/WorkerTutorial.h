#pragma once

#include "engine/core/Component.h"

namespace game {

/// Helps a player who stalls in the first business while the managers are still to be hired: after 20 to 30 s
/// without a tap it points at the floor worker, the lift or the truck, and follows up on each tap.
class WorkerTutorial : public engine::Component {
public:
    static void describe(engine::Binding<WorkerTutorial>& bind);

    /// 0 the worker, 1 the lift, 2 the truck.
    void StartTutorial(int state);
    void OnWorkerArrowClicked();
    void OnElevatorArrowClicked();
    void OnBaseArrowClicked();

private:
    void update() override;
    engine::Routine showAfter(double realSeconds, engine::Ref<engine::Object> arrow);

    engine::Ref<engine::Object> workerArrow;
    engine::Ref<engine::Object> elevatorArrow;
    engine::Ref<engine::Object> baseArrow;
    float timer = 0;
    bool started = false;
};

} // namespace game
