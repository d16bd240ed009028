#pragma once

#include "game/idle/state/IdleType.h"
#include "game/ui/figures/SpriteController.h"

namespace game {

/// The picture of a worker: his frames, the clothes that the active worker card colours, and the loose head that nods
/// while he stands. The last two are the children "Coloring" and "Head".
class WorkerFigure : public engine::Component {
public:
    static void describe(engine::Binding<WorkerFigure>& bind);

    const std::shared_ptr<SpriteController>& frames() const { return controller; }
    void animate(SpriteController::Direction direction);
    /// To be called after the frames were stepped from outside.
    void showHeadIfStanding();
    /// Again after another card was made active.
    void setColor();

private:
    void onCreate() override;
    void onEnable() override;

    IdleType unitType = IdleType::Floor;
    /// The suffix of the frames for his own kind of work.
    std::string customSet;
    std::shared_ptr<SpriteController> controller;
    engine::Ref<engine::Image> head;
};

} // namespace game
