/*
 * Sells the event package through the shop: `start` sets up purchasing if nobody has yet, `update`
 * fills in the price, and a tap runs the purchase as a routine that closes the panel on success.
 */
#include "game/social/league/EventPackagePanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopManager.h"

namespace game {

namespace {

constexpr std::string_view productId = "eventpackage";

} // namespace

ENGINE_COMPONENT(EventPackagePanelController);

void EventPackagePanelController::describe(engine::Binding<EventPackagePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(buyEventPackage);
}

void EventPackagePanelController::start() {
    onTap(this, "Content/Button", &EventPackagePanelController::buyEventPackage);
    if (!ShopManager::IsInitialized()) ShopManager::InitializePurchasing();
}

void EventPackagePanelController::update() {
    // Checked on each update, because the shop may become ready only after the panel has opened.
    if (ShopManager::IsInitialized())
        get<engine::Text>("Content/Button/Price").setText(ShopManager::getLocalizedText(productId));
}

void EventPackagePanelController::buyEventPackage() {
    runUntilDestroyed(AwaitConfirmPanel());
}

engine::Routine EventPackagePanelController::AwaitConfirmPanel() {
    // A purchase that does not succeed leaves the panel open for another try.
    if (co_await ShopManager::BuyPackage(productId)) closePanel();
}

} // namespace game
