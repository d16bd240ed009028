/*
 * Moves a placed capo's figure with the pointer and, on the drop, trades places between two
 * fields. A shared reference names the one figure under way, and the handlers ignore events for
 * any other, so a drag ended early by `putBack` stays ended. The formation in the squad bar and
 * the fields themselves change together, and only at the drop.
 */
#include "game/fightmodes/squad/CapoDrag.h"

#include "engine/graphics/Canvas.h"
#include "game/fight/CapoField.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"

namespace game {

namespace {

void highlightOnly(const CapoField* lit) {
    for (const auto& field : scripts<FightManager>().slots(true))
        field->setSelectionOfFieldSelected(field.get() == lit);
}

void deactivateAllCapoFieldSelections() {
    highlightOnly(nullptr);
}

} // namespace

ENGINE_COMPONENT(CapoDrag);

bool CapoDrag::takesDrag(engine::Vec2 /*direction*/) const {
    return FightManager::capoDraggable;
}

void CapoDrag::onBeginDrag(const engine::PointerEvent& event) {
    dragged = engine::Ref<CapoDrag>(this);
    originalPos = object().position();
    // Keeps the figure from jumping to the pointer: a figure at (100, 50) pressed at (110, 70) has
    // a grip of (-10, -20), and with the pointer at (210, 170) it stands at (200, 150).
    grip = object().worldPosition() - engine::fromScreen(object(), event.pressPosition);
}

void CapoDrag::onDrag(const engine::PointerEvent& event) {
    if (dragged.get() != this) return;

    object().setWorldPosition(event.worldPosition + grip);
    highlightOnly(&getClosestCapoField());
}

void CapoDrag::onEndDrag(const engine::PointerEvent& /*event*/) {
    if (dragged.get() != this) return;

    // The target has to be found before `putBack`, which moves the figure away from where it was
    // dropped.
    CapoField& target = getClosestCapoField();
    putBack();
    if (&target != &ownField()) changePlacesWith(target);
}

void CapoDrag::putBack() {
    const auto figure = std::exchange(dragged, nullptr);
    if (!figure) return;

    figure->object().setPosition(figure->originalPos);
    deactivateAllCapoFieldSelections();
}

CapoField& CapoDrag::ownField() const {
    return *object().findInParents<CapoField>();
}

// Takes the first live field, in slot order, whose middle is less than 80 away on both axes: an
// offset of (79, -79) counts, one of (80, 0) does not.
CapoField& CapoDrag::getClosestCapoField() const {
    for (const auto& field : scripts<FightManager>().slots(true)) {
        const engine::Vec2 distance = field->object().worldPosition() - object().worldPosition();
        if (field->isLive() && std::abs(distance.x) < reach && std::abs(distance.y) < reach) return *field;
    }
    return ownField();
}

void CapoDrag::changePlacesWith(CapoField& target) {
    CapoField& origin = ownField();
    auto& squad = SelectCapoPanelController::inScene();
    if (target.isOccupied) {
        squad.ChangeTwoCapoPositionsInDictionary(origin.position, target.position);
    } else {
        squad.ChangeCapoPositionInDictionary(origin.position, target.position);
    }

    // Whoever stands on the target leaves before the dragged figure arrives, or the figure would
    // be sent back along with him.
    for (const auto& other : target.object().children())
        other->setParent(origin.object());
    object().setParent(target.object());
    std::swap(origin.capoOnField, target.capoOnField);
    std::swap(origin.isOccupied, target.isOccupied);
}

} // namespace game
