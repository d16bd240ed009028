/*
 * Fills the shop with one tile for each slot, asks before a purchase and shows how it went. A tap
 * on a tile stores its slot in chosenSlot, and the buttons of the confirm panel work on that
 * number. Tiles are matched to slots by their position in the list, so start has to build them
 * before showWhatIsOffered goes through them. That method runs again after each sale.
 */
#include "game/fightmodes/heist/HeistShopPanelController.h"

#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistShop.h"
#include "game/foundation/Foundation.h"
#include "game/ui/panels/ItemInfoPanelController.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Image;
using engine::Text;

namespace {

// Tiles, the confirm panel and the congratulation all pass through here, so each needs an
// ItemImage and a NameText below it.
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
    showWhatIsOffered();
    onTap(this, confirmPanel->get<engine::Button>("OkButton"), &HeistShopPanelController::buyChosenItem);
    onTap(this, confirmPanel->get<engine::Button>("InfoButton"), &HeistShopPanelController::OpenInfoPanel);
}

void HeistShopPanelController::update() {
    // Read anew on each update, so a purchase shows in the balance without a call from
    // buyChosenItem.
    get<Text>("HeistMoneyPanel/HeistMoneyText").setText(shortAmount(HeistManager::totalHeistPoints));
    get<Text>("RefreshPanel/TimeText").setText(TimeSpanToString(HeistManager::secondsUntilNextHeist()));
}

void HeistShopPanelController::instantiateShopItems() {
    // Ascending order matters, because showWhatIsOffered takes a tile's sibling index as its slot.
    // Another child in itemList would shift the numbers.
    for (int slot = 0; std::cmp_less(slot, HeistShop::items().size()); ++slot)
        addShopItem(slot);
}

void HeistShopPanelController::addShopItem(int slot) {
    const HeistShopItem& item = HeistShop::item(slot);
    const engine::Object& tile = engine::instantiate("fightmodes/HeistShopItem", *itemList);
    showItem(tile, item);
    tile.child("Lock").setActive(!HeistShop::isOnSale(slot));
    // Stages count from 0 but are shown from 1, so a slot from stage 4 reads 5.
    tile.get<Text>("Lock/StageText").setText(localize("1680", item.fromStage + 1));
    // slot is captured by copy, so each tile keeps its own number.
    onTap(this, tile.get<engine::Button>(), [this, slot] { OpenConfirmPanel(slot); });
}

void HeistShopPanelController::showWhatIsOffered() const {
    for (const auto& tile : itemList->children()) {
        const int slot = tile->siblingIndex();
        const bool isOffered = HeistShop::isOnSale(slot) && !HeistShop::isSoldOut(slot);
        // A locked slot shows no mark of a sale, even when its goods are already owned.
        tile->child("BoughtPanel").setActive(HeistShop::isOnSale(slot) && HeistShop::isSoldOut(slot));
        tile->get<engine::Button>().setInteractable(isOffered);
        // A lock or the mark of a sale tells why the rest are not bought, so only what is offered looks grey.
        auto& price = tile->get<PriceButton>();
        const double cost = HeistShop::item(slot).cost;
        isOffered ? price.setPrice(cost) : price.showInstead(shortAmount(cost));
    }
}

void HeistShopPanelController::OpenConfirmPanel(int slot) {
    // Kept for OpenInfoPanel and buyChosenItem, which get no slot of their own.
    chosenSlot = slot;
    // One panel serves all the slots, so picture, name and price are replaced before it appears.
    showItem(*confirmPanel, HeistShop::item(slot));
    confirmPanel->get<PriceButton>("OkButton").setPrice(HeistShop::item(slot).cost);
    confirmPanel->setActive(true);
}

void HeistShopPanelController::OpenInfoPanel() const {
    const HeistShopItem& item = HeistShop::item(chosenSlot);
    ItemInfoPanelController::open(object(), engine::Sprite(item.goods.picture), item.getShopItemName(),
                                  item.goods.type);
}

void HeistShopPanelController::buyChosenItem() const {
    // Hidden first, so that it is gone whichever answer follows.
    confirmPanel->setActive(false);
    // Locked and sold-out tiles are not interactable, so a refusal here normally means too few
    // points.
    if (!HeistShop::buyShopItem(chosenSlot)) {
        child("NotNoughHeistCashPanel").setActive(true);
        return;
    }
    setCongratulationPanel(chosenSlot);
    // The bought slot now counts as sold out, and its tile has to change to match.
    showWhatIsOffered();
}

void HeistShopPanelController::setCongratulationPanel(int slot) const {
    showItem(child("CongratulationPanel"), HeistShop::item(slot));
    child("CongratulationPanel").setActive(true);
}

} // namespace game
