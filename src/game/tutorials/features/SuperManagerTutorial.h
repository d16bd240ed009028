#pragma once

#include "engine/core/Component.h"
#include "game/idle/state/IdleType.h"

namespace game {

class RecruitManagerPanelController;

/// While the event's guide is at its super managers: an arrow at their tab in the manager panel of the event's unit,
/// then one at the list, until one is put to work.
class SuperManagerTutorial : public engine::Component {
public:
    static void describe(engine::Binding<SuperManagerTutorial>& bind);

    static constexpr int eventStateForIntroducingSuperManagerPanel = 3;
    static constexpr int eventStateForHiringSuperManager = 4;

private:
    void start() override;
    void update() override;
    bool showsEventUnit() const;
    void updateArrows();
    bool listsASuperManager() const;

    engine::Ref<engine::Object> bouncingArrowSuperManagerCategory;
    engine::Ref<engine::Object> bouncingArrowHireButton;
    engine::Ref<engine::Object> superManagerList;
    engine::Ref<RecruitManagerPanelController> recruitManagerPanelController;
    IdleType currentEventIdleType = IdleType::Elevator;
};

} // namespace game
