/*
 * Fills the gear collection screen for one card type at a time. Enabling the panel, tapping a tab
 * and closing the quest panel all end in OnTypeButtonClicked, which marks the tab and has
 * FillPanels rebuild the grid from GearManager's current data. Nothing is cached between tabs, so
 * the screen follows changes to the collection only when it is filled again. Tapping a tile
 * changes just the close view.
 */
#include "game/gear/collection/GearInventoryPanelController.h"

#include "engine/widgets/ScrollView.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/CardParade.h"
#include "game/gear/cards/GearCardDisplay.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/quests/GearQuestPanelController.h"
#include "game/ui/widgets/ActiveButton.h"

namespace game {

using engine::Text;
using Type = GearCard::GearCardType;

ENGINE_COMPONENT(GearInventoryPanelController);

void GearInventoryPanelController::describe(engine::Binding<GearInventoryPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(grid, noGearPanel, packShop, congratPanel, OnTypeButtonClicked, closeNoGearAndOpenInventoryPanel,
                onGearQuestButtonClicked);
}

// Each time the panel is enabled it starts on the weapons, whichever tab was open before.
void GearInventoryPanelController::onEnable() {
    OnTypeButtonClicked(Type::Weapon);
}

void GearInventoryPanelController::OnTypeButtonClicked(Type type) {
    auto& tabs = get<ActiveButtonGearInventory>("BottomBar");
    switch (type) {
    case Type::Weapon: tabs.showWeapon(); break;
    case Type::Outfit: tabs.showOutfit(); break;
    case Type::Accessory: tabs.showAccessory(); break;
    }
    FillPanels(type);
}

void GearInventoryPanelController::FillPanels(Type type) {
    child("BottomBar/GearQuestButton/ExclamationMark").setActive(GearManager::isAnyCardUpgradable());
    get<Text>("Top Nav/Text").setText(GearLooks::localizeGearCardType(type));
    // Looks at the whole collection, not at this type: a player with weapons but no outfits does
    // not see this notice on the outfit tab.
    noGearPanel->setActive(GearManager::GetAllOwnedGearCards().empty());
    // Hidden first, because only fillActiveCardTransform shows it again. On a tab without owned
    // cards it stays hidden until a tile is tapped.
    child("ActiveGear").setActive(false);
    get<engine::ScrollView>("GearScrollView").setVerticalPosition(1);

    // These are copies of the cards, so the grid can sort and keep them without touching the
    // collection.
    std::vector<GearCard> owned;
    for (const GearCardPtr& card : GearManager::GetAllOwnedGearCards()) {
        if (card->gearCardType == type) owned.push_back(*card);
    }
    std::vector<GearCard> missing = GearManager::getAllNotOwnedGearCards();
    std::erase_if(missing, [type](const GearCard& card) { return card.gearCardType != type; });

    // Without this the tiles of the previous tab would stay in front of the new ones.
    grid->destroyChildren();
    // Has to run before `owned` is moved from. Of several cards with the top rarity `max` returns
    // the first, which the stable sort in addCards also puts first, so the close view matches the
    // first tile.
    if (!owned.empty()) fillActiveCardTransform(std::ranges::max(owned, {}, &GearCard::gearCardRarity));
    // Owned cards go in first, so they all stand before the missing ones, even before missing
    // cards of a higher rarity.
    addCards(std::move(owned), true);
    addCards(std::move(missing), false);
}

void GearInventoryPanelController::addCards(std::vector<GearCard> cards, bool owned) {
    std::ranges::stable_sort(cards, std::greater(), &GearCard::gearCardRarity);
    for (const GearCard& card : cards) {
        GearCardDisplay& view = GearCardDisplay::addTo(*grid, card);
        view.setFaceUp(owned);
        // The card is captured by value, since the vector it comes from is gone by the time of a
        // tap. Missing cards get the handler too and can be viewed at level 0.
        view.button().onClick.add(this, [this, card] { fillActiveCardTransform(card); });
    }
}

void GearInventoryPanelController::fillActiveCardTransform(const GearCard& card) {
    engine::Object& view = child("ActiveGear");
    view.setActive(true);
    view.get<GearCardDisplay>("Card").SetGearCard(card);
    view.get<Text>("NameOutfit").setText(GearLooks::getLocalizedName(card));
    view.get<Text>("EquipedText").setText(localize("1501") + " " + CapoManager::getEquippedCapo(card));
    view.get<Text>("RarityLevel").setText(GearLooks::getLocalizedRarityString(card.gearCardRarity));
    view.get<Text>("RarityLevel").setColor(GearLooks::frameColor(card.gearCardRarity));
    view.get<Text>("SkillText").setText(GearLooks::getGearAbilityDescription(card));
    view.get<Text>("Boost/Text").setText(GearLooks::factorText(card));
    view.get<Text>("Boost/BoostTypeText").setText(GearLooks::getGearEffect(card.gearCardType));
    view.get<engine::Image>("Boost/Icon").setSprite(GearLooks::effectIcon(card.gearCardType));
}

void GearInventoryPanelController::closeNoGearAndOpenInventoryPanel() {
    packShop->setActive(true);
}

void GearInventoryPanelController::onGearQuestButtonClicked() {
    if (DoubleClickSuppressor::suppress()) return;
    auto& quests = engine::instantiate("gear/GearQuestPanel", object().parent()).get<GearQuestPanelController>();
    // The quest panel can raise stages, so the grid and the exclamation mark are refreshed once it
    // closes. The listener is added before the panel opens.
    quests.onClosed.add(this, [this] { OnTypeButtonClicked(Type::Weapon); });
    quests.OpenGearQuestPanel(Type::Weapon);
}

void GearInventoryPanelController::DestroyGems() {
    // The callback holds its own copy of the list, so its indexes stay valid even after
    // upgradedCards has been cleared. The shared list is emptied by the last callback, not here,
    // to keep the same cards from being celebrated again next time.
    const auto show = [this, cards = LevelCalculator::upgradedCards](std::size_t index) {
        congratPanel->get<GearCardDisplay>("Reward/Card").SetGearCard(*cards.at(index));
    };
    congratPanel->play(LevelCalculator::upgradedCards.size(), show, [] { LevelCalculator::upgradedCards.clear(); });
}

} // namespace game
