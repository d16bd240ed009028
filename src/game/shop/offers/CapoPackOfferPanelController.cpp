/*
 * Offers the capo package for one day, counted from a stored first-seen moment that the
 * availability test and the visible clock both read. A tap opens the package under the root
 * object.
 */
#include "game/shop/offers/CapoPackOfferPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/OfferCountdown.h"
#include "game/shop/offers/OfferWindows.h"

namespace game {
namespace {

double secondsLeft() {
    return OfferWindows::secondsLeftSinceFirstSeen("BigCapoOffer", OfferWindows::length);
}

} // namespace

ENGINE_COMPONENT(CapoPackOfferPanelController);

void CapoPackOfferPanelController::describe(engine::Binding<CapoPackOfferPanelController>& bind) {
    ENGINE_BIND(OpenCapoOffer);
}

bool CapoPackOfferPanelController::isOfferAvailable() {
    // For an owner the first test settles it, so the stored moment is neither read nor begun.
    return !ShopItemsManager::bigCapoOfferPack && secondsLeft() > 0;
}

void CapoPackOfferPanelController::OpenCapoOffer() {
    if (!DoubleClickSuppressor::suppress()) engine::instantiate("shop/offers/CapoOfferPackage", object().root());
}

void CapoPackOfferPanelController::start() {
    get<OfferCountdown>("Offer01/TimeFrame/TimeText").follow(&secondsLeft, &OfferCountdown::clockText);
}

} // namespace game
