#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/input/Pointer.h"

namespace game {

class Fighter;

/// One of the ten slots of the board. It owns the fighter that stands on it and knows whom he shoots at. Its image is
/// the marker on the ground; its children are the fighter's figure and, during a fight, the effects on him.
class CapoField : public engine::Component, public engine::ClickHandler {
public:
    /// Slots on each side.
    static constexpr int perSide = 5;

    static void describe(engine::Binding<CapoField>& bind);

    /// Throws when the slot is empty.
    Fighter& fighter() const;
    void place(std::shared_ptr<Fighter> newFighter);
    /// Removes fighter, figure and effects at once.
    void clear();

    void SetFieldVisibility(bool visible);
    /// Lights the marker under a dragged figure.
    void setSelectionOfFieldSelected(bool selected);
    void setFieldGotAttackedByAbility() { fieldGotAttackedByAbility = true; }
    void resetAbilityAttackTrigger() { fieldGotAttackedByAbility = false; }
    /// Its fighter shoots at the fighter of that slot.
    void setCapoToAttack(const CapoField& enemyField);
    /// Hands the capo back to the squad selection, while there is one.
    void RemoveCapoAndAddToList();

    /// Slots that face each other share it.
    int position = 0;
    bool isOccupied = false;
    std::shared_ptr<Fighter> capoOnField;
    engine::Ref<Fighter> capoToAttack;
    /// Something thrown has landed here.
    bool fieldGotAttackedByAbility = false;

private:
    void onPointerClick(const engine::PointerEvent& /*event*/) override { RemoveCapoAndAddToList(); }

    engine::Color greenFull;
    engine::Color greenNotFull;
};

using CapoFields = std::vector<engine::Ref<CapoField>>;

} // namespace game
