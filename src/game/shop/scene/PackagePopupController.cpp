/*
 * Buys the product named in the scene data when the button is tapped, and waits for the outcome in
 * a routine. Only a successful purchase with a capo goes on to the reveal, after which the panel
 * destroys itself.
 */
#include "game/shop/scene/PackagePopupController.h"

#include "game/capos/cards/CapoReveal.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/foundation/Foundation.h"
#include "game/shop/ShopManager.h"

namespace game {

ENGINE_COMPONENT(PackagePopupController);

void PackagePopupController::describe(engine::Binding<PackagePopupController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(product, capo);
}

void PackagePopupController::start() {
    onTap(this, "Content/Button", [this] { run(buy()); });
}

engine::Routine PackagePopupController::buy() {
    const bool bought = co_await ShopManager::BuyPackage(product);
    if (!bought || capo.empty()) co_return;

    CapoReveal::open(SafeRarityTypes::LegendarySafe, {{CapoCatalogue::find(capo), true}});
    object().destroy();
}

} // namespace game
