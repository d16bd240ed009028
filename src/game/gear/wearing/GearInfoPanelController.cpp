/*
 * Shows one worn card in detail and reports the player's choice to replace or remove it. It
 * changes no gear itself: initGearInfoPanel remembers only the card's type, and the buttons hide
 * the panel and pass that type on through onReplace or onRemove.
 */
#include "game/gear/wearing/GearInfoPanelController.h"

#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"

namespace game {

using engine::Text;

ENGINE_COMPONENT(GearInfoPanelController);

void GearInfoPanelController::onCreate() {
    onTap(this, "BottomNav/ReplaceButton", &GearInfoPanelController::onReplaceButtonClicked);
    onTap(this, "BottomNav/RemoveGearButton", &GearInfoPanelController::onRemoveButtonClicked);
}

void GearInfoPanelController::onReplaceButtonClicked() {
    object().setActive(false);
    onReplace(slotType);
}

void GearInfoPanelController::onRemoveButtonClicked() {
    closePanel();
    onRemove(slotType);
}

void GearInfoPanelController::initGearInfoPanel(const GearCard& card) {
    // Set on each opening, because the button handlers send this type and not the card.
    slotType = card.gearCardType;
    object().setActive(true);
    GearLooks::showTile(child("Tile"), card);
    get<Text>("TopNav/Title").setText(GearLooks::getLocalizedName(card));
    get<Text>("Level/Title").setText(GearLooks::localizeGearCardType(slotType));
    // Levels are stored from 0, so level 4 is shown as 5.
    get<Text>("Level/Value")
        .setText(fmt::format("{}/{}", localize("GearLevel", card.level + 1), card.getGearCardMaxLevel()));
    get<Text>("Effect/Title").setText(GearLooks::getGearEffect(slotType));
    get<Text>("Effect/Value").setText(GearLooks::factorText(card));
    get<engine::Image>("Effect/Icon").setSprite(GearLooks::effectIcon(slotType));
    child("Skill/SkillImage").setActive(card.gearAbility != nullptr);
    // A card without an ability gets a fixed text here, as getGearAbilityDescription is called
    // only when there is one.
    get<Text>("Skill/SkillInfoText")
        .setText(card.gearAbility ? GearLooks::getGearAbilityDescription(card) : localize("1554"));
}

} // namespace game
