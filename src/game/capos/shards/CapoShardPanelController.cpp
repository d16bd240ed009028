/*
 * Draws the key shop from the state that KeyShop and CapoKeyManager hold, and passes the player's
 * clicks back to KeyShop. A click on a card copies its offer or item into `shownOffer` or
 * `shownItem` and opens a window; that window's buttons then act on the copy. After a purchase, a
 * reroll or a redemption that succeeds, `reloadPanel` rebuilds the cards from the store. Master
 * keys take one more step, in which the player picks a legendary capo before `redeem` runs.
 */
#include "game/capos/shards/CapoShardPanelController.h"

#include "engine/base/Numbers.h"
#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoReveal.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/capos/shards/KeyItemView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

using engine::Button;
using engine::Text;
using enum FightSystemShopOffer::OfferTypes;

ENGINE_COMPONENT(CapoShardPanelController);

namespace {

constexpr auto selectGridPath = "SelectCapoPanel/Scroll View/Viewport/Content";

// Price and discount are dropped, so that offers and held goods can go through the same
// KeyItemView functions.
KeyShop::Item itemOf(const FightSystemShopOffer& offer) {
    return {offer.offerType, offer.amount, offer.capo};
}

CapoList legendaryCapos() {
    return CapoCatalogue::ofRarity(Capo::CapoRarityType::Legendary);
}

} // namespace

void CapoShardPanelController::describe(engine::Binding<CapoShardPanelController>& bind) {
    ENGINE_BIND(keyOffers, buyOffer, openInfoPanel, onReloadButtonClicked, useInventoryItem, SelectCapo);
}

void CapoShardPanelController::start() {
    // This button only opens the question with the price; `onReloadButtonClicked` does the reroll.
    keyOffers->get<Button>("RefreshPanel/Button").onClick.add(this, &CapoShardPanelController::setConfirmPanelReRoll);
    // Offers are renewed before the first drawing, so yesterday's are not shown.
    KeyShop::renewOffersIfDue();
    reloadPanel();
}

void CapoShardPanelController::update() {
    keyOffers->get<Text>("RefreshPanel/RefreshText")
        .setText(localize("1667") + " " + TimeSpanToString(KeyShop::secondsUntilNewOffers()));
}

void CapoShardPanelController::reloadPanel() {
    // Each of the three parts reads the store afresh, so call this after the change is made, not
    // before.
    instantiateOffers();
    instantiateInventory();
    setReload();
}

void CapoShardPanelController::instantiateOffers() {
    const std::vector<FightSystemShopOffer>& offers = CapoKeyManager::getFightSystemShopOffers();
    // The old cards go first, otherwise every reload would add a second set below them.
    keyOffers->child("KeyOfferPanel").destroyChildren();
    keyOffers->child("SoldOutText").setActive(offers.empty());
    for (const FightSystemShopOffer& offer : offers) {
        setOfferPanel(engine::instantiate("capos/keys/FightSystemOffer", keyOffers->child("KeyOfferPanel")), offer);
    }
}

void CapoShardPanelController::instantiateInventory() {
    keyOffers->child("InventoryPanel").destroyChildren();
    for (const KeyShop::Item& item : KeyShop::inventory()) {
        setInventoryObj(engine::instantiate("capos/keys/KeyInventory", keyOffers->child("InventoryPanel")), item);
    }
}

void CapoShardPanelController::setReload() {
    keyOffers->get<Text>("RefreshPanel/Button/Text")
        .setText(fmt::format("{}/{}", KeyShop::reRollsLeft(), KeyShop::reRollsADay));
    keyOffers->get<Button>("RefreshPanel/Button").setInteractable(KeyShop::reRollsLeft() > 0);
}

void CapoShardPanelController::setOfferPanel(const engine::Object& card, const FightSystemShopOffer& offer) {
    KeyItemView::show(card, itemOf(offer), KeyItemView::getOfferName(itemOf(offer)));
    // The button gets the exact cost but shows whole boss money, cut down: a price of 25 with 10
    // percent off costs 22.5 and reads 22.
    card.get<PriceButton>("BuyButton").setPrice(offer.cost(), std::to_string(offer.costOnCard()));
    card.child("Discount").setActive(offer.discount > 0);
    card.get<Text>("Discount/Text").setText(fmt::format("-{}%", offer.discount));
    card.child("FullPrice").setActive(offer.discount > 0);
    card.get<Text>("FullPrice").setText(std::to_string(offer.price));
    // The handler holds its own copy of the offer, since the list it came from is changed by a
    // purchase and replaced by a reroll.
    card.get<Button>("BuyButton").onClick.add(this, [this, offer] { openConfirmPanel(offer); });
}

void CapoShardPanelController::setInventoryObj(const engine::Object& card, const KeyShop::Item& item) {
    KeyItemView::show(card, item, KeyItemView::getInventoryItemName(item));
    // Shards whose name leads to no capo stay visible but cannot be used. Returning here also
    // keeps a click handler off the hidden button.
    if (item.type == CapoShard && !KeyShop::capoOfShards(item.capo)) {
        VexLogger::Info("capoToShow was null, search string was: " + item.capo);
        card.child("BuyButton").setActive(false);
        return;
    }
    card.get<Text>("BuyButton/Text").setText(KeyItemView::progressText(item));
    // The mark appears from 60 pieces on, the same bound that enables the "UseButton" in the
    // window.
    card.child("BuyButton/ExclamationMark").setActive(item.amount >= KeyShop::piecesForACapo);
    card.get<Button>("BuyButton").onClick.add(this, [this, item] { onInventoryItemClicked(item); });
}

engine::Object& CapoShardPanelController::openWindow(std::string_view name) const {
    child(name).setActive(true);
    return child(name);
}

void CapoShardPanelController::closeWindow(std::string_view name) const {
    // Windows are closed through their PanelControllerBase rather than by switching them off, so
    // every name passed here needs a child with that component.
    get<PanelControllerBase>(name).closePanel();
}

void CapoShardPanelController::openConfirmPanel(const FightSystemShopOffer& offer) {
    // Kept for `buyOffer` and `openInfoPanel`, which take no argument and so must run after this.
    shownOffer = offer;
    const engine::Object& window = openWindow("ConfirmPanel");
    KeyItemView::show(window, itemOf(offer), KeyItemView::getOfferName(itemOf(offer)));
    window.get<PriceButton>("PurchaseButton").setPrice(offer.cost(), engine::formatNumber(offer.cost(), "0"));
    // Instant bullets have no inventory name, and KeyItemView::getInventoryItemName throws for
    // them, so the way to the info window is hidden.
    window.child("InfoButton").setActive(offer.offerType != InstantBullet);
}

void CapoShardPanelController::openInfoPanel() {
    const engine::Object& window = openWindow("InfoPanel");
    KeyItemView::show(window, itemOf(shownOffer), KeyItemView::getInventoryItemName(itemOf(shownOffer)));
    window.get<Text>("CollectText").setText(KeyItemView::getCollectText(itemOf(shownOffer)));
}

void CapoShardPanelController::buyOffer() {
    // When the offer is gone or the money is short, the window stays open and nothing is redrawn.
    if (!KeyShop::buyOffer(shownOffer)) return;
    playSound("coins");
    closeWindow("ConfirmPanel");
    reloadPanel();
}

void CapoShardPanelController::setConfirmPanelReRoll() {
    openWindow("ConfirmPanelReroll").get<PriceButton>("PurchaseButton").setPrice(KeyShop::getCostForReRoll());
}

void CapoShardPanelController::onReloadButtonClicked() {
    if (!KeyShop::reRoll()) return;
    playSound("cardFlip");
    closeWindow("ConfirmPanelReroll");
    reloadPanel();
}

void CapoShardPanelController::onInventoryItemClicked(const KeyShop::Item& item) {
    // Kept for `useInventoryItem` and `redeem`. Its amount may grow old, which does no harm to the
    // stock, as KeyShop::redeem checks what is held at that moment.
    shownItem = item;
    const engine::Object& window = openWindow("UseKeyPanel");
    KeyItemView::show(window, item, KeyItemView::getInventoryItemName(item));
    window.get<Text>("CollectText").setText(KeyItemView::getCollectText(item));
    window.get<Text>("Progress/Text").setText(KeyItemView::progressText(item));
    // 45 pieces fill the bar to 0.75; 75 would give 1.25 and are held at 1.
    window.get<engine::Image>("Progress/Fill")
        .setFillAmount(std::min(1.0f, static_cast<float>(item.amount) / KeyShop::piecesForACapo));
    window.get<Button>("UseButton").setInteractable(item.amount >= KeyShop::piecesForACapo);
}

void CapoShardPanelController::useInventoryItem() {
    // Only master keys let the player choose. For the other kinds KeyShop::redeem finds the capo
    // itself and ignores whatever `chosenCapo` still holds.
    if (shownItem.type == SpecificCapoShard) {
        openSelectCapoPannel();
    } else {
        redeem();
    }
}

void CapoShardPanelController::openSelectCapoPannel() {
    openWindow("SelectCapoPanel");
    engine::Object& grid = child(selectGridPath);
    // The cards are made on the first opening and kept for later ones. Their order is that of
    // `legendaryCapos`, on which `onCapoButtonClicked` relies.
    if (grid.childCount() == 0) {
        for (const CapoPtr& capo : legendaryCapos()) {
            CapoCard& card = CapoCard::addTo(grid);
            card.show(*capo);
            card.button().onClick.add(this, [this, capo] { onCapoButtonClicked(capo); });
        }
    }
    // This clears the choice left from an earlier opening; the window itself stays open.
    CloseSelectCapoPanel();
}

void CapoShardPanelController::CloseSelectCapoPanel() {
    onCapoButtonClicked(nullptr);
}

void CapoShardPanelController::onCapoButtonClicked(const CapoPtr& capo) {
    chosenCapo = capo;
    // Cards are matched to capos by position alone, so the grid must hold one card per legendary
    // capo, in list order. With a null `capo` the marks are cleared, the prompt returns and the
    // select button is hidden.
    int position = 0;
    for (const CapoPtr& listed : legendaryCapos()) {
        auto& card = child(selectGridPath).child(position++).get<CapoCard>();
        card.setChecked(listed == capo);
        card.setHighlighted(listed == capo);
    }
    child("SelectCapoPanel/ChoseText").setActive(!capo);
    child("SelectCapoPanel/SelectButton").setActive(capo != nullptr);
}

void CapoShardPanelController::SelectCapo() {
    redeem();
    closeWindow("SelectCapoPanel");
}

void CapoShardPanelController::redeem() {
    // While a reveal is showing, another press must not spend a further sixty; a player with 120
    // keys would otherwise lose both lots.
    if (CapoReveal::isOpen()) return;
    const std::optional<CapoGrant> grant = KeyShop::redeem(shownItem, chosenCapo);
    if (!grant) return;
    closeWindow("UseKeyPanel");
    // The panel is redrawn with the reduced stock before the reveal opens.
    reloadPanel();
    CapoReveal::open(std::nullopt, {*grant});
}

} // namespace game
