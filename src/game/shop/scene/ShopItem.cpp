/*
 * Copies a card's fields into its widgets and fills a confirm panel from the same fields. The
 * fields are the source: code that changes one has to call Validate before the card shows it, as
 * RandombuttonLabel does.
 */
#include "game/shop/scene/ShopItem.h"

#include "engine/base/Random.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/panels/DefaultPanel.h"

namespace game {
namespace {

constexpr float lowestSamplePrice = 1.99f;
constexpr float highestSamplePrice = 24.99f;

} // namespace

ENGINE_COMPONENT(ShopItem);

void ShopItem::describe(engine::Binding<ShopItem>& bind) {
    ENGINE_BIND(labelText, itemDescription, buyButtonText, showLabelIcon, buyButtonInteractable, labelIconSprite,
                shopItemSprite, label, description, buyButtonLabel, labelIconImage, shopItemImage, buyButton, Validate,
                OpenConfirmPanel, RandombuttonLabel);
}

void ShopItem::Validate() {
    labelIconImage->setSprite(labelIconSprite);
    labelIconImage->object().setActive(showLabelIcon);
    shopItemImage->setSprite(shopItemSprite);
    label->setText(labelText);
    description->setText(itemDescription);
    buyButtonLabel->setText(buyButtonText);
    buyButton->setInteractable(buyButtonInteractable);
}

void ShopItem::OpenConfirmPanel() {
    // The path climbs three levels, so the confirm panel has to be a sibling of the card's
    // grandparent.
    engine::Object& confirmPanel = child("../../../ConfirmPurchasePanel");
    confirmPanel.setActive(true);
    // SetLerpStart gets the buy button's position, converted from world space to the space of the
    // panel's parent.
    confirmPanel.get<DefaultPanel>().SetLerpStart(
        confirmPanel.parent()->fromWorld(buyButton->object().worldPosition()));
    confirmPanel.get<engine::Image>("Content/ShopItemImage").setSprite(shopItemSprite);
    confirmPanel.get<engine::Text>("Content/ShopItemLabel")
        .setText(localize("ShopItemQuestion", labelText, itemDescription, buyButtonText));
}

void ShopItem::RandombuttonLabel() {
    // C2 writes a currency amount with two decimals, so 7.5 appears as 7.50 with a currency sign.
    buyButtonText = engine::formatText("{0:C2}", engine::random().range(lowestSamplePrice, highestSamplePrice));
    Validate();
}

} // namespace game
