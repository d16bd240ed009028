#pragma once

#include "engine/core/Color.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/idle/state/IdleType.h"

namespace game {

class ManagerObject;

/// What each of the three stages makes a second, and which holds the business back. One button starts the effects of
/// all hired managers who are ready.
class IdleOverviewPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<IdleOverviewPanelController>& bind);
    /// Marks the stage that a raid has stopped.
    void activateAttackPanel();

private:
    void start() override;
    void update() override;
    void setLowestProductionColor(double base, double elevator, double floors);
    static void onBaseButtonClicked();
    static void onElevatorButtonClicked();
    void activateAllManagers();
    static std::vector<ManagerObject*> readyManagers();
    engine::Object& rowOf(IdleType stage) const;

    engine::Color severeColor;
    engine::Color slowColor;
    engine::Color fineColor;
};

} // namespace game
