#pragma once

#include "game/fight/CapoField.h"
#include "game/fight/gear/GearAbility.h"
#include "game/fight/gear/GearEffectController.h"
#include "game/gear/GearCard.h"

namespace game {

class FightBoard;

/// Fires the abilities of one type of gear, on both sides of one fight.
class GearAbilityController {
public:
    GearAbilityController(const FightBoard& board, GearCard::GearCardType cardType);

    /// All that are due are found before any is applied, so none sets off another within the call.
    void activateAllAbilityForTrigger(GearAbility::GearTriggerType trigger);

private:
    struct Worn {
        engine::Ref<CapoField> wearer;
        std::shared_ptr<GearAbility> ability;
    };

    static bool isDue(const Worn& worn, GearAbility::GearTriggerType trigger);
    /// Damage goes to the other side, the rest to the wearer's: to one, or to all of that side.
    GearAbilityEffect createGearAbilityEffect(const Worn& worn) const;

    const FightBoard& board;
    /// The player's side first.
    std::vector<Worn> wornAbilities;
};

} // namespace game
