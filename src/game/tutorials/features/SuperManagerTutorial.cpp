#include "game/tutorials/features/SuperManagerTutorial.h"

#include "game/foundation/Foundation.h"
#include "game/idle/managers/RecruitManagerPanelController.h"
#include "game/tutorials/ShownIfThere.h"

#include <algorithm>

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
    superManagerList = find("UnassignedManagerPanel/ScrollView/Viewport/Content");
    updateArrows();
}

// The list's arrow points at the first card's assign button, so it shows on the super managers' own list and waits
// for one to be listed: a player who has none yet gets him behind the button below the list.
bool SuperManagerTutorial::listsASuperManager() const {
    if (!superManagerList) return false;
    // The cards of the tab just left go at the end of the frame.
    return std::ranges::any_of(superManagerList->children(), [](const auto& card) { return !card->isDoomed(); });
}

bool SuperManagerTutorial::showsEventUnit() const {
    return recruitManagerPanelController->showsUnit() &&
           recruitManagerPanelController->getIdleTypeOpenedInManagerScene() == currentEventIdleType;
}

void SuperManagerTutorial::updateArrows() {
    if (!showsEventUnit()) return;
    const int state = GameManager::eventState;
    show(bouncingArrowSuperManagerCategory, state == eventStateForIntroducingSuperManagerPanel);
    show(bouncingArrowHireButton, state == eventStateForHiringSuperManager &&
                                      RecruitManagerPanelController::isSuperManagerPanelOpen && listsASuperManager());
}

// The arrows follow the tab and its list as they change; the panel is given its unit once the scene is there.
void SuperManagerTutorial::update() {
    if (!showsEventUnit()) return;
    const int state = GameManager::eventState;
    const bool tabOpened =
        state == eventStateForIntroducingSuperManagerPanel && RecruitManagerPanelController::isSuperManagerPanelOpen;
    const bool hired = state == eventStateForHiringSuperManager && RecruitManagerPanelController::isSuperManagerActive;
    if (tabOpened || hired) GameManager::setNextEventState();
    updateArrows();
}

} // namespace game
