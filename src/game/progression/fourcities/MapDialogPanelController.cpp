/*
 * Shows the unlock dialog in one of two states, "not available yet" or a price with or without the
 * means to pay it. MapController calls open first and showPrice after it, since open resets the
 * dialog to the first state. Closing by hand and by timeout take the same path, which also
 * withdraws the offer.
 */
#include "game/progression/fourcities/MapDialogPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/progression/fourcities/MapController.h"

namespace game {

namespace {

constexpr double secondsOpen = 300;

} // namespace

ENGINE_COMPONENT(MapDialogPanelController);

void MapDialogPanelController::describe(engine::Binding<MapDialogPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(_mapController);
}

void MapDialogPanelController::start() {
    onTap(this, "unlockPanel/UnlockButton", [this] { _mapController->OnUnlockButtonClicked(); });
}

void MapDialogPanelController::open() {
    object().setActive(true);
    child("unlockPanel").setActive(false);
    child("unlockNotAvailableYetPanel").setActive(true);
    // Stops the earlier countdown, so that reopening gives the full time again: opened at 0 and
    // again at 200 seconds, it closes at 500, not at 300.
    waiting.stop();
    waiting = run(timeOut());
}

void MapDialogPanelController::showPrice(IdleNumber cost, bool isAffordable) const {
    child("unlockNotAvailableYetPanel").setActive(false);
    engine::Object& offer = child("unlockPanel");
    offer.setActive(true);
    offer.get<engine::Text>("money_needed").setText(shortAmount(cost));
    offer.child("TEXT_enough_money").setActive(isAffordable);
    offer.child("UnlockButton").setActive(isAffordable);
    offer.child("TEXT_not_enough_money").setActive(!isAffordable);
}

engine::Routine MapDialogPanelController::timeOut() {
    co_await engine::seconds(secondsOpen);
    OnExitButtonClicked();
}

void MapDialogPanelController::OnExitButtonClicked() {
    // Without this the map controller would keep an offer whose dialog is gone.
    _mapController->onUnlockDialogClosed();
    closePanel();
}

} // namespace game
