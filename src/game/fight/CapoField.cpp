/*
 * Fills and empties one slot, keeping its fighter, his aim and the slot's marks together. Placing
 * a fighter leaves the old aim and the old children alone, while clearing drops them, so a slot is
 * cleared before it is filled again. A click while a fight is being prepared gives a living
 * friendly capo back to the selection.
 */
#include "game/fight/CapoField.h"

#include "game/fight/FightManager.h"
#include "game/fight/fighters/Fighter.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(CapoField);

void CapoField::describe(engine::Binding<CapoField>& bind) {
    bind.field("index", &CapoField::position);
    ENGINE_BIND(greenFull, greenNotFull);
}

Fighter& CapoField::fighter() const {
    if (!capoOnField) throw std::logic_error(object().path() + " holds no fighter");
    return *capoOnField;
}

void CapoField::place(std::shared_ptr<Fighter> newFighter) {
    capoOnField = std::move(newFighter);
    isOccupied = true;
}

void CapoField::clear() {
    capoOnField = nullptr;
    capoToAttack = nullptr;
    isOccupied = false;
    fieldGotAttackedByAbility = false;

    // Taken off the slot as well, since it is usually filled again within the frame.
    for (const auto& leftover : object().children()) {
        leftover->setActive(false);
        leftover->setParent(nullptr);
        leftover->destroy();
    }
}

void CapoField::setCapoToAttack(const CapoField& enemyField) {
    // The aim is the fighter himself, not his slot. An empty enemy slot throws here, and the old
    // aim stays.
    capoToAttack = enemyField.fighter();
}

void CapoField::SetFieldVisibility(bool visible) {
    get<engine::Image>().setEnabled(visible);
}

void CapoField::setSelectionOfFieldSelected(bool selected) {
    get<engine::Image>().setColor(selected ? greenFull : greenNotFull);
}

void CapoField::RemoveCapoAndAddToList() {
    if (!SelectCapoPanelController::prepareFight) return;
    if (FightManager::fightActive || !FightManager::capoDraggable) return;
    if (!capoOnField || !capoOnField->isCapoFriendly || !capoOnField->isAlive()) return;
    // Asked last, so a click refused above never reaches the guard.
    if (DoubleClickSuppressor::suppress()) return;

    // Comes before the clearing, which lets go of the fighter passed here by reference.
    SelectCapoPanelController::inScene().EnableCapo(*capoOnField);
    clear();
}

} // namespace game
