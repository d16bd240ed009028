/*
 * Runs the gear page of one capo and connects it to the two panels that open from it. A tap on a
 * slot leads to the info panel if a card is worn there, else to the chooser. Changes made in
 * either come back as events, and refresh then redraws the numbers and the slots from currentCapo.
 * openPanel must have set that capo before any of this runs.
 */
#include "game/gear/wearing/GearPanelController.h"

#include "game/capos/cards/CapoCard.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/Foundation.h"
#include "game/gear/cards/GearLooks.h"
#include "game/gear/wearing/ChooseGearPanelController.h"
#include "game/gear/wearing/GearInfoPanelController.h"
#include "game/gear/wearing/Wardrobe.h"

namespace game {

using engine::Image;
using engine::Text;
using Type = GearCard::GearCardType;

ENGINE_COMPONENT(GearPanelController);

void GearPanelController::describe(engine::Binding<GearPanelController>& bind) {
    ENGINE_BIND(chooseGearPanel, gearInfoPanel, onRightButtonClicked, onLeftButtonClicked);
}

void GearPanelController::onCreate() {
    // These handlers are added once. They read currentCapo when they run, so they follow the page
    // to another capo without being bound again.
    chooseGearPanel->onGearChanged.add(this, &GearPanelController::refresh);
    gearInfoPanel->onReplace.add(this, [this](Type type) { chooseGearPanel->openChooseGearPanel(currentCapo, type); });
    gearInfoPanel->onRemove.add(this, [this](Type type) {
        // The info panel only reports the choice; the card comes off here, and the refresh has to
        // follow it.
        Wardrobe::remove(*currentCapo, type);
        refresh();
    });
    for (const Type type : engine::enumValues<Type>()) {
        onTap(this, slotOf(type).get<engine::Button>(), [this, type] { onGearCardButtonClicked(type); });
    }
    onTap(this, "BottomNav/EquipGearButton", &GearPanelController::onEquipGearButtonClicked);
    onTap(this, "BottomNav/RemoveGearButton", &GearPanelController::onRemoveGearButtonClicked);
}

void GearPanelController::onEquipGearButtonClicked() {
    Wardrobe::equipBest(*currentCapo);
    refresh();
}

void GearPanelController::onRemoveGearButtonClicked() {
    Wardrobe::removeAll(*currentCapo);
    refresh();
}

void GearPanelController::openPanel(const CapoPtr& capo) {
    // Also the way to turn a page: the capo is replaced first, then everything is redrawn for it.
    currentCapo = capo;
    gearPanelOpen = true;
    object().setActive(true);
    refresh();
}

void GearPanelController::ClosePanel() {
    gearPanelOpen = false;
    object().setActive(false);
}

engine::Object& GearPanelController::slotOf(Type type) const {
    // Slot names count from 01: the type with value 0 is "GearSelectionPanel01". Reordering the
    // enum would move the types to other slots.
    return child(fmt::format("GearPanel/GearSelectionPanel/GearSelectionPanel0{}", static_cast<int>(type) + 1));
}

void GearPanelController::refresh() {
    SetCapoStats();
    initGearTransforms();
}

void GearPanelController::initGearTransforms() {
    for (const Type type : engine::enumValues<Type>()) {
        const engine::Object& slot = slotOf(type);
        const GearCardPtr card = Wardrobe::wornBy(*currentCapo, type);
        slot.child("Empty").setActive(!card);
        slot.child("Tile").setActive(card != nullptr);
        // An empty slot shows the name of its type instead of a card's.
        slot.get<Text>("Name").setText(card ? GearLooks::itemName(*card) : GearLooks::localizeGearCardType(type));
        // The tile needs a card to draw, so an empty slot leaves it as it was, hidden by the line
        // above.
        if (card) GearLooks::showTile(slot.child("Tile"), *card);
    }
}

void GearPanelController::SetCapoStats() {
    const Capo& capo = *currentCapo;
    get<Text>("TopNav/NameText").setText(capo.fullName);
    get<Image>("Capo/Background/Rays").setSprite("kit/card" + CapoLooks::styleOf(capo));

    auto& card = get<CapoCard>("Capo/Stand/Card");
    card.show(capo);
    card.setCaption(CapoLooks::getRarityString(capo.capoRarityType));

    // Read anew on each refresh, since these values depend on the gear worn.
    get<Text>("Attributes/HP/Value").setText(IdleNumber(capo.healthWithGear()).ToString());
    get<Text>("Attributes/Power/Value").setText(IdleNumber(capo.firepowerWithGear()).ToString());
    get<Image>("Attributes/Class/Icon").setSprite(CapoLooks::getClassSprite(capo.capoClass));
    get<Text>("Attributes/Class/Value").setText(CapoLooks::getCapoClassName(capo.capoClass));
}

void GearPanelController::onGearCardButtonClicked(Type type) {
    if (const GearCardPtr card = Wardrobe::wornBy(*currentCapo, type))
        gearInfoPanel->initGearInfoPanel(*card);
    else
        chooseGearPanel->openChooseGearPanel(currentCapo, type);
}

void GearPanelController::turnPage(int step) {
    const int count = CapoManager::getAmountOfCapos();
    // Adding count keeps the sum from going negative, as % in C++ keeps the sign. With 5 capos, a
    // step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, the last one; a step of 1 from 4 gives 0. The
    // counter stays in 0 to count - 1, which at() below requires.
    counter = (counter + step + count) % count;
    openPanel(CapoManager::getCaposByRank().at(static_cast<std::size_t>(counter)));
}

} // namespace game
