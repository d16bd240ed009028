/*
 * Lets the player swap or remove the card in one gear slot of a capo. Opening stores the capo and
 * the slot type, which the later steps read, and initPanel builds the whole view from them. Each
 * tap changes the gear through Wardrobe, rebuilds the view and then raises onGearChanged for the
 * page behind.
 */
#include "game/gear/wearing/ChooseGearPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/collection/GearManager.h"
#include "game/gear/wearing/Wardrobe.h"

namespace game {
namespace {

using engine::Text;

void showEntry(const engine::Object& entry, const GearCard& card) {
    GearLooks::showTile(entry.child("Tile"), card);
    entry.get<Text>("NameText").setText(GearLooks::getLocalizedName(card));
    entry.get<Text>("TypeText").setText(GearLooks::localizeGearCardType(card.gearCardType));
    entry.get<Text>("FactorText")
        .setText(GearLooks::factorText(card) + " " + GearLooks::getGearEffect(card.gearCardType));
    // The worn entry is reused for one card after another, so the panel must be switched off as
    // well as on.
    entry.child("SkillPanel").setActive(card.gearAbility != nullptr);
    entry.get<engine::Image>("SkillPanel/SkillImage").setSprite(GearLooks::effectIcon(card.gearCardType));
}

} // namespace

ENGINE_COMPONENT(ChooseGearPanelController);

void ChooseGearPanelController::onCreate() {
    onTap(this, "SelectedGearPanel/Worn/RemoveButton", &ChooseGearPanelController::onRemoveButtonClicked);
}

void ChooseGearPanelController::openChooseGearPanel(const CapoPtr& wearer, GearCard::GearCardType type) {
    // Both fields must be set before initPanel, which dereferences the capo.
    capo = wearer;
    slotType = type;
    chooseGearPanelIsOpen = true;
    object().setActive(true);
    initPanel();
}

void ChooseGearPanelController::initPanel() {
    get<Text>("TopNav/Title").setText(GearLooks::localizeGearCardType(slotType));
    const GearCardPtr worn = Wardrobe::wornBy(*capo, slotType);
    child("SelectedGearPanel/Worn").setActive(worn != nullptr);
    child("SelectedGearPanel/Empty").setActive(!worn);
    if (worn) showEntry(child("SelectedGearPanel/Worn"), *worn);

    child("NoGearPanel").setActive(GearManager::getAllUnusedGearCards().empty());
    engine::Object& list = child("GearSelectionScrollView/Viewport/Content");
    // initPanel runs again after each change, so the old entries go first, or cards would be
    // listed twice.
    list.destroyChildren();
    for (const GearCardPtr& card : GearManager::getAllUnusedCardsSortedByFactor(slotType)) {
        engine::Object& entry = engine::instantiate("gear/GearSelectScrollViewPanel", list);
        entry.setName(card->cardName);
        showEntry(entry, *card);
        // The handler keeps its own copy of the pointer, since the loop's reference ends with the
        // loop.
        onTap(this, entry.get<engine::Button>("EquipPanel/EquipButton"), [this, card] { onEquipButtonClicked(card); });
    }
}

void ChooseGearPanelController::onEquipButtonClicked(const GearCardPtr& card) {
    // Comes first, so that the rebuilt panel and the listeners both read the new gear.
    Wardrobe::equip(*capo, card);
    gearEquipButtonClicked = true;
    playSound("weaponIn");
    initPanel();
    onGearChanged();
}

void ChooseGearPanelController::onRemoveButtonClicked() {
    Wardrobe::remove(*capo, slotType);
    playSound("weaponOut");
    initPanel();
    onGearChanged();
}

} // namespace game
