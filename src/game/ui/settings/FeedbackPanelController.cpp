/*
 * Takes the player's answer to the rating question, reports it, and opens the store page or a
 * feedback mail. Rating and leaving both end in finish, which remembers the answer, sends the
 * event and closes the panel. The mail sends its own event and leaves the remembered answer alone.
 */
#include "game/ui/settings/FeedbackPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/foundation/online/InternetConnectionHandler.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/GameSaveData.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/ui/settings/Links.h"

namespace game {

namespace {

// Built at program start, so the answer is saved and read back even when no panel exists. The
// answer is static for the same reason.
const AddSaveHooks saveHooks({
    .writeGameSave = [](GameSaveData& save) { save.ratedGame = FeedbackPanelController::ratedGameString; },
    .readGameSave = [](const GameSaveData& save) { FeedbackPanelController::ratedGameString = save.ratedGame; },
});

} // namespace

ENGINE_COMPONENT(FeedbackPanelController);

void FeedbackPanelController::describe(engine::Binding<FeedbackPanelController>& bind) {
    ENGINE_BIND(contactPanel, RateGame, openContactPanel, EmailUs, OnExitButtonClicked);
}

void FeedbackPanelController::RateGame() {
    links::open(links::storePage);
    // The save remembers "rated", which is a different word from the one reported.
    finish(rated, "highRated");
}

/// The contact panel takes the stars' place, so they go: under it they could be neither seen nor tapped.
void FeedbackPanelController::openContactPanel() {
    contactPanel->setActive(true);
    child("Stars").setActive(false);
}

void FeedbackPanelController::EmailUs() {
    if (DoubleClickSuppressor::suppress()) return;
    // Tested before the event is sent, so a tap while offline reports nothing.
    if (!InternetConnectionHandler::isPlayerConnected()) {
        InternetConnectionHandler::activateNotConnectedPanel(object());
        return;
    }
    EventTrackingBase::startRateGameEventRequest({"lowRating"});
    links::openFeedbackMail();
}

void FeedbackPanelController::OnExitButtonClicked() {
    finish("declined", "declined");
}

void FeedbackPanelController::finish(std::string_view remembered, std::string reported) {
    ratedGameString = remembered;
    EventTrackingBase::startRateGameEventRequest({std::move(reported)});
    closePanel();
}

} // namespace game
