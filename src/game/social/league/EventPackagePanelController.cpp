#include "game/social/league/EventPackagePanelController.h"

#include "game/foundation/Foundation.h"
#include "game/shop/ShopManager.h"
#include "game/shop/catalogue/Products.h"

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
    const engine::Object& goods = child("Content/Goods");
    const std::vector<Goods>& contents = productWithId(productId).goods;
    for (std::size_t index = 0; index < contents.size() && static_cast<int>(index) < goods.childCount(); ++index) {
        const engine::Object& tile = goods.child(static_cast<int>(index));
        tile.get<engine::Image>("Image").setSprite(contents[index].picture());
        tile.get<engine::Text>("AmountText").setText(contents[index].description());
    }
    if (!ShopManager::IsInitialized()) ShopManager::InitializePurchasing();
}

void EventPackagePanelController::update() {
    if (ShopManager::IsInitialized())
        get<engine::Text>("Content/Button/Price").setText(ShopManager::getLocalizedText(productId));
}

void EventPackagePanelController::buyEventPackage() {
    runUntilDestroyed(AwaitConfirmPanel());
}

engine::Routine EventPackagePanelController::AwaitConfirmPanel() {
    if (co_await ShopManager::BuyPackage(productId)) closePanel();
}

} // namespace game
