/*
 * Binds the carried ability's type and level by field name, and builds the badge's path from the
 * type's name, so renaming an enumerator also changes the sprite that is looked up.
 */
#include "game/fight/abilities/ActiveAbilityObject.h"

#include "engine/base/EnumNames.h"
#include "engine/scenefile/Binding.h"

#include <fmt/format.h>

namespace game {

void ActiveAbilityObject::describe(engine::Binding<ActiveAbilityObject>& bind) {
    ENGINE_BIND(activeAbilityType, level);
}

engine::Sprite ActiveAbilityObject::abilitySprite() const {
    return fmt::format("abilities/{}", engine::enumName(activeAbilityType));
}

} // namespace game
