#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scenefile/FieldValue.h"
#include "game/fight/abilities/ActiveAbility.h"

namespace game {

/// The active ability as a capo carries it between fights.
struct ActiveAbilityObject {
    static void describe(engine::Binding<ActiveAbilityObject>& bind);

    engine::Sprite abilitySprite() const;

    ActiveAbility::ActiveAbilityType activeAbilityType{};
    /// 1 to 3. The fight's set-up writes the capo's skill level here.
    int level = 1;
};

} // namespace game
