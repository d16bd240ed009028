/*
 * Gives the panels after a fight their common way out. Closing has two parts: the panel takes
 * itself off the back stack and is destroyed, and the fight manager is handed back so that each
 * caller can choose what follows. Derived panels change the exit by overriding it.
 */
#include "game/fight/results/ResultPanel.h"

#include "game/fight/FightManager.h"
#include "game/fight/results/FightResults.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "platform/desktop/Device.h"

namespace game {

ENGINE_COMPONENT(ResultPanel);
ENGINE_COMPONENT(FirstFightWonPanel);

void ResultPanel::describe(engine::Binding<ResultPanel>& bind) {
    ENGINE_BIND(leaveButton);
}

void ResultPanel::start() {
    // The pointer names a virtual method, so the button runs the derived panel's override. A
    // derived start() must call this one, or the leave button stays dead.
    onTap(this, leaveButton->get<engine::Button>(), &ResultPanel::OnExitButtonClicked);
}

void ResultPanel::OnExitButtonClicked() {
    dismiss().handlePanelClosed();
}

FightManager& ResultPanel::dismiss() {
    RemovePanelFromBackStack();
    object().destroy();
    return scripts<FightManager>();
}

// Unlike the base version, it does not tell the manager that a panel closed: the move to the
// business scene replaces the return to the hub.
void FirstFightWonPanel::OnExitButtonClicked() {
    EventTrackingBase::TrackAnalyticsEvent({"tutorialMain",
                                            {{"tutorialStepName", "closedFirstFight"},
                                             {"tutorialStepCount", 11},
                                             {"appVersion", platform::Device::appVersion}}});
    AttributionStart::sendEvent("Tutorial", "11", "FirstFight5");
    EventTrackingBase::startTutorialEventRequest({TutorialStep::FinishedFirstFight, "FightScene"});
    dismiss();
    FightResults::leaveFirstFight();
}

} // namespace game
