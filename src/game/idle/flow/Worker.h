#pragma once

#include "engine/base/State.h"
#include "game/ui/figures/AnimationController.h"

namespace engine {
class Animator;
}

namespace game {

class FloorIdle;
class WorkerFigure;

/// A floor's worker. He works at his bench, then carries what he made to the bucket and comes back. In deliver mode he
/// takes from the bucket first, and carries his work out to the customers. Without a manager each round needs a tap.
class Worker : public engine::Component {
public:
    /// A round began during the tutorial's lesson on working by hand.
    static inline bool& wokerClicked = engine::state(false);

    static void describe(engine::Binding<Worker>& bind);
    /// Nods a figure's head for as long as the routine runs.
    static engine::Routine HeadBob(engine::Ref<engine::Object> head);

    /// One tap is remembered during a round.
    void handleButton() { workerButtonClicked = true; }
    /// In deliver mode, what he has taken out of the bucket and not yet paid out.
    double moneyInHand() const;

private:
    enum class Phase { Waiting, Starting, Earning, Walking };

    void start() override;
    void update() override;

    void wait();
    void beginRound();
    void earn();
    void beginWalk();
    void walk();
    void handOver();
    void runMachine(bool running);

    engine::Ref<FloorIdle> floor;
    engine::Ref<WorkerFigure> figure;
    /// The floor's prop, which runs only while somebody works.
    engine::Ref<engine::Animator> machine;
    /// Where he turns round, from the floor's left edge.
    float turningX = 0;

    Phase phase = Phase::Waiting;
    AnimationController earning;
    AnimationController walking;
    engine::Vec2 walkStart{0};
    engine::Vec2 walkEnd{0};
    double startTime = 0;
    float earnTime = 0;
    float addTime = 0;
    float walkFrameSeconds = 0;
    /// In his hands; zero once handed over.
    double moneyToAdd = 0;
    bool workerButtonClicked = false;
    bool machineRuns = true;
};

} // namespace game
