#include "game/fightmodes/heist/HeistShopPanelController.h"

#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistShop.h"
#include "game/foundation/Foundation.h"
#include "game/ui/panels/ItemInfoPanelController.h"

namespace game {

using engine::Image;
using engine::Text;

namespace {

void showItem(const engine::Object& place, const HeistShopItem& item) {
    place.get<Image>("ItemImage").setSprite(item.goods.picture);
    place.get<Text>("NameText").setText(item.getShopItemName());
}

} // namespace

ENGINE_COMPONENT(HeistShopPanelController);

void HeistShopPanelController::describe(engine::Binding<HeistShopPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(itemList, confirmPanel);
}

void HeistShopPanelController::start() {
    instantiateShopItems();
    deactivateItems();
    onTap(this, confirmPanel->get<engine::Button>("OkButton"), &HeistShopPanelController::buyChosenItem);
    onTap(this, confirmPanel->get<engine::Button>("InfoButton"), &HeistShopPanelController::OpenInfoPanel);
}

void HeistShopPanelController::update() {
    get<Text>("HeistMoneyPanel/HeistMoneyText").setText(shortAmount(HeistManager::totalHeistPoints));
    get<Text>("RefreshPanel/TimeText").setText(TimeSpanToString(HeistManager::secondsUntilNextHeist()));
}

void HeistShopPanelController::instantiateShopItems() {
    for (int slot = 0; std::cmp_less(slot, HeistShop::items().size()); ++slot)
        addShopItem(slot);
}

void HeistShopPanelController::addShopItem(int slot) {
    const HeistShopItem& item = HeistShop::item(slot);
    const engine::Object& tile = engine::instantiate("fightmodes/HeistShopItem", *itemList);
    showItem(tile, item);
    tile.get<Text>("CostPanel/CostText").setText(shortAmount(item.cost));
    tile.child("Lock").setActive(!HeistShop::isOnSale(slot));
    tile.get<Text>("Lock/StageText").setText(localize("1680", item.fromStage + 1));
    onTap(this, tile.get<engine::Button>(), [this, slot] { OpenConfirmPanel(slot); });
}

void HeistShopPanelController::deactivateItems() const {
    for (const auto& tile : itemList->children()) {
        const int slot = tile->siblingIndex();
        tile->child("BoughtPanel").setActive(HeistShop::isOnSale(slot) && HeistShop::isSoldOut(slot));
        tile->get<engine::Button>().setInteractable(HeistShop::isOnSale(slot) && !HeistShop::isSoldOut(slot));
    }
}

void HeistShopPanelController::OpenConfirmPanel(int slot) {
    chosenSlot = slot;
    showItem(*confirmPanel, HeistShop::item(slot));
    confirmPanel->get<Text>("OkButton/Price").setText(shortAmount(HeistShop::item(slot).cost));
    confirmPanel->get<engine::Button>("OkButton")
        .setGreyed(HeistManager::totalHeistPoints < HeistShop::item(slot).cost);
    confirmPanel->setActive(true);
}

void HeistShopPanelController::OpenInfoPanel() const {
    const HeistShopItem& item = HeistShop::item(chosenSlot);
    ItemInfoPanelController::open(object(), engine::Sprite(item.goods.picture), item.getShopItemName(),
                                  item.goods.type);
}

void HeistShopPanelController::buyChosenItem() const {
    confirmPanel->setActive(false);
    if (!HeistShop::buyShopItem(chosenSlot)) {
        child("NotNoughHeistCashPanel").setActive(true);
        return;
    }
    setCongratulationPanel(chosenSlot);
    deactivateItems();
}

void HeistShopPanelController::setCongratulationPanel(int slot) const {
    showItem(child("CongratulationPanel"), HeistShop::item(slot));
    child("CongratulationPanel").setActive(true);
}

} // namespace game
