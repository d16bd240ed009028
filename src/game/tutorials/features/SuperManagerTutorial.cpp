#include "game/tutorials/features/SuperManagerTutorial.h"

#include "game/foundation/Foundation.h"
#include "game/idle/managers/RecruitManagerPanelController.h"
#include "game/tutorials/ShownIfThere.h"

namespace game {

ENGINE_COMPONENT(SuperManagerTutorial);

namespace {

using tutorials::show;

} // namespace

void SuperManagerTutorial::describe(engine::Binding<SuperManagerTutorial>& bind) {
    ENGINE_BIND(recruitManagerPanelController, currentEventIdleType);
}

void SuperManagerTutorial::start() {
    bouncingArrowSuperManagerCategory =
        find("UnassignedManagerPanel/ManagerBoosts/SuperManager/BouncingArrowDownImage");
    bouncingArrowHireButton = find("UnassignedManagerPanel/ScrollView/Viewport/BouncingArrowDownImage");
    updateArrows();
}

bool SuperManagerTutorial::showsEventUnit() const {
    return recruitManagerPanelController->showsUnit() &&
           recruitManagerPanelController->getIdleTypeOpenedInManagerScene() == currentEventIdleType;
}

void SuperManagerTutorial::updateArrows() {
    if (!showsEventUnit()) return;
    show(bouncingArrowSuperManagerCategory, GameManager::eventState == eventStateForIntroducingSuperManagerPanel);
    show(bouncingArrowHireButton, GameManager::eventState == eventStateForHiringSuperManager);
}

void SuperManagerTutorial::update() {
    if (!showsEventUnit()) return;
    // The panel is given its unit once the scene is there.
    if (!arrowsShown) {
        arrowsShown = true;
        updateArrows();
    }
    const int state = GameManager::eventState;
    const bool tabOpened =
        state == eventStateForIntroducingSuperManagerPanel && RecruitManagerPanelController::isSuperManagerPanelOpen;
    const bool hired = state == eventStateForHiringSuperManager && RecruitManagerPanelController::isSuperManagerActive;
    if (!tabOpened && !hired) return;

    GameManager::setNextEventState();
    updateArrows();
}

} // namespace game
